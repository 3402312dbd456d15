#pragma once
#include "ui/BasePanel.h"
#include "ui/BottomPanel.h"
#include "ui/PopupPanel.h"
#include "ui/UIRoot.h"

#include <string_view>

// Small panels for the panel-stack tests. The main screen and the tutorial overlay are stood in
// for by classes named apart from the game's but carrying its type names, which is what the
// stack compares.
namespace panel_test {

// Counts the lifecycle calls a panel gets.
template <class Base>
class Counted : public Base {
public:
    int inits = 0;
    int shows = 0;
    int closes = 0;
    inline static int closesOfKind = 0;  // also readable once the panel is gone

    void Init() override {
        ++inits;
        Base::Init();
    }
    void Show() override {
        ++shows;
        Base::Show();
    }
    void Close() override {
        ++closes;
        ++closesOfKind;
        Base::Close();
    }
};

#define PANEL_TEST_NAMED(Class, Base, Name)                                    \
    class Class : public Counted<Base> {                                       \
    public:                                                                    \
        static constexpr std::string_view kTypeName{Name};                     \
        std::string_view TypeName() const override { return kTypeName; }       \
        void CloseBtnCB() override { UIRoot::Inst->Close<Class>(true); }       \
    }

PANEL_TEST_NAMED(FakeMain, BasePanel, "MainPanel");
PANEL_TEST_NAMED(PanelA, BasePanel, "TestPanelA");
PANEL_TEST_NAMED(PanelB, BasePanel, "TestPanelB");
PANEL_TEST_NAMED(PanelC, BasePanel, "TestPanelC");
PANEL_TEST_NAMED(Popup, PopupPanel, "TestPopup");
PANEL_TEST_NAMED(Bottom, BottomPanel, "TestBottom");
PANEL_TEST_NAMED(Missing, BasePanel, "TestMissing");
PANEL_TEST_NAMED(NoComponent, BasePanel, "TestNoComponent");
PANEL_TEST_NAMED(Broken, BasePanel, "TestBroken");

#undef PANEL_TEST_NAMED

// A panel that places itself at a fixed order in its Init, as the tutorial overlay, the loading
// bar and the consent screen do.
template <int Order>
class FixedLayer : public Counted<BasePanel> {
public:
    void Init() override {
        SetCurrentSortLayer(Order);
        Counted<BasePanel>::Init();
    }
};

class FakeTutorial : public FixedLayer<998> {
public:
    static constexpr std::string_view kTypeName{"TutorialPanel"};
    std::string_view TypeName() const override { return kTypeName; }
};
class FakeLoad : public FixedLayer<1000> {
public:
    static constexpr std::string_view kTypeName{"LoadPanel"};
    std::string_view TypeName() const override { return kTypeName; }
};
class FakeConsent : public FixedLayer<9999> {
public:
    static constexpr std::string_view kTypeName{"PrivacyPanel"};
    std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace panel_test
