#pragma once
#include <array>
#include <string_view>

// Every clip the game plays, loaded as "Music/<key>". The sound synthesiser makes one file per key
// from this list, so a key added here without a sound fails the build.
struct SoundKeys {
    static constexpr std::string_view Bgm = "Bgm";
    static constexpr std::string_view SlotSpin = "拉霸转动时音效";
    static constexpr std::string_view Eat = "EatSound";
    static constexpr std::string_view Spit = "吐东西时升调";
    static constexpr std::string_view SadFrog = "SadFrog";
    static constexpr std::array<std::string_view, 22> All = {
        Bgm,
        "弹窗播",
        "所有UI按钮点击",
        "点击按钮音效",
        "一堆钱币时",
        "领取奖励时-任务-结算",
        "打完boss后结算弹窗出现就播",
        "boss打主角时播放",
        "升级成功音效",
        "身体变大时播放一次",
        "加门",
        "减门",
        "许多弹窗",
        "抽卡获得物品跟特效一起播",
        "抽卡光效闪动播1",
        "抽卡光效闪动播2",
        "抽卡光效闪动播3",
        "抽卡光效闪动播4",
        SlotSpin,
        Eat,
        Spit,
        SadFrog,
    };
};
