#pragma once
#include "core/RedPointTree.h"
#include "core/ToolManager.h"
#include "engine/EngineFixture.h"

// A fresh engine, badge tree and ToolManager per test.
class CoreTest : public EngineTest {
public:
    void SetUp() override {
        RedPointTree::Reset();
        ToolManager::Reset();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        RedPointTree::Reset();
        ToolManager::Reset();
    }
};
