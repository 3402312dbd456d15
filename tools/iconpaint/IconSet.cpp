/*
 * Lists the game's icons and turns them into finished images. For pairs each path with a closure
 * that draws it, taking the icons from enums, configuration tables and fixed lists; nothing is
 * painted until Paint runs a closure on a fresh image and adds outline and shadow. ContactSheet
 * then takes such painted images and shrinks them onto one sheet.
 */
#include "IconSet.h"

#include "BossIcons.h"
#include "EquipIcons.h"
#include "SlimeIcons.h"
#include "SymbolIcons.h"
#include "UiIcons.h"
#include "WingIcons.h"
#include "config/ConfigEnums.h"

#include <algorithm>

using glm::vec2;
using plat::Rgba8;

std::vector<Icon> IconSet::For(const GameConfigurations& tables) {
    std::vector<Icon> icons;
    // The closures run after For has returned, so they must capture by value; a reference to a
    // loop variable would dangle by then.
    const auto add = [&icons](std::string path, std::function<void(const Pen&)> draw) {
        icons.push_back({std::move(path), std::move(draw)});
    };
    for (const auto& m : EnumMembers<CurrencyType>()) {
        const CurrencyType currency = m.value;
        // The path ends in the enum member's name, so renaming a member also renames the file the
        // game has to load.
        add("Icon/Currency/" + std::string(m.name), [currency](const Pen& p) { SymbolIcons::Currency(p, currency); });
    }
    for (const auto& m : EnumMembers<AttributeType>()) {
        const AttributeType type = m.value;
        add("Icon/Attribute/" + std::string(m.name), [type](const Pen& p) { SymbolIcons::Attribute(p, type); });
    }
    add("Icon/Attribute/Coin", [](const Pen& p) { SymbolIcons::CoinPile(p); });
    for (const auto& m : EnumMembers<EquipType>()) {
        const EquipType slot = m.value;
        // Here the path ends in the enum's number, so renumbering the members changes which
        // picture a path stands for.
        add("Icon/EquipType/" + std::to_string(static_cast<int>(slot)), [slot](const Pen& p) { EquipIcons::Slot(p, slot); });
    }
    for (const auto& m : EnumMembers<EquipGradeType>()) {
        const EquipGradeType grade = m.value;
        add("Icon/Grade/" + std::to_string(static_cast<int>(grade)), [grade](const Pen& p) { SymbolIcons::Grade(p, grade); });
    }
    for (const SkinData& skin : tables.m_SkinData) {
        add("Icon/Skin/" + skin.ImageName, [name = skin.ImageName](const Pen& p) { SlimeIcons::Skin(p, name); });
    }
    for (const WingData& wing : tables.m_WingData) {
        add("Icon/Wing/" + wing.ImageName, [name = wing.ImageName](const Pen& p) { WingIcons::Wing(p, name); });
    }
    for (const EquipItemData& item : tables.m_EquipItemData) {
        // The whole row is copied into the closure, so the icon does not depend on the tables
        // staying alive.
        add("Icon/Equip/" + item.IconName, [item](const Pen& p) { EquipIcons::Item(p, item); });
    }
    for (int boss = 1; boss <= BossIcons::kCount; ++boss) {
        // The fixed 0 before the number gives two digits only while kCount stays below 10.
        add("Icon/Boss/Boss_Icon_0" + std::to_string(boss), [boss](const Pen& p) { BossIcons::Boss(p, boss); });
    }
    for (const std::string& name : UiIcons::Names()) {
        add("Icon/UI/" + name, [name](const Pen& p) { UiIcons::Draw(p, name); });
    }
    return icons;
}

plat::Image IconSet::Paint(const Icon& icon) {
    plat::Image image(kSize, kSize);
    plat::IconPainter painter(image);
    // A margin for the outline and the shadow below.
    icon.draw(Pen(painter, vec2(kSize * 0.5f, kSize * 0.48f), kSize * 0.84f));
    // The outline, 6.4 pixels at size 256, comes before the shadow so that it follows the picture
    // alone and not the shadow's edge.
    painter.Outline(kSize / 40.0f, Rgba8{38, 26, 48, 235});
    painter.Shadow(vec2(0.0f, kSize / 36.0f), kSize / 28.0f, Rgba8{0, 0, 0, 110});
    return image;
}

plat::Image IconSet::ContactSheet(std::span<const plat::Image> icons, int cell) {
    constexpr int kColumns = 8;
    constexpr Rgba8 kLight{236, 226, 206, 255}, kDark{52, 62, 92, 255};
    const int count = static_cast<int>(icons.size());
    // Rounds up, so 9 icons take 2 rows. With no icons the division gives 0, and the minimum keeps
    // one blank row.
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    // Each icon twice, side by side: on a light panel and on a dark one.
    plat::Image sheet(kColumns * cell * 2, rows * cell, Rgba8{255, 255, 255, 255});
    for (int i = 0; i < count; ++i) {
        const plat::Image& icon = icons[static_cast<std::size_t>(i)];
        const int x0 = (i % kColumns) * cell * 2, y0 = (i / kColumns) * cell;
        // Integer division: 256 pixels over a cell of 64 gives blocks of 4. The cell has to divide
        // the width for the whole icon to appear.
        const int f = std::max(1, icon.width() / cell);
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                // The mean of the f x f pixels under the tile pixel, weighted by their alpha.
                float r = 0, g = 0, b = 0, a = 0;
                for (int v = 0; v < f; ++v) {
                    for (int u = 0; u < f; ++u) {
                        const Rgba8 c = icon.At(x * f + u, y * f + v);
                        const float w = c.a / 255.0f;
                        // Weighting by alpha keeps the hidden colour of transparent pixels from
                        // tinting the edges.
                        r += c.r * w, g += c.g * w, b += c.b * w, a += w;
                    }
                }
                // From here a is the mean coverage from 0 to 1, while r, g and b are still sums,
                // which mix divides by n.
                a /= static_cast<float>(f * f);
                const float n = static_cast<float>(f * f);
                for (int side = 0; side < 2; ++side) {
                    const Rgba8 under = side == 0 ? kLight : kDark;
                    const auto mix = [&](float premultiplied, std::uint8_t u) {
                        // The icon's part already contains its alpha, so only the panel is scaled.
                        // One opaque pixel of red 200 among 4 gives 50, plus 236 * 0.75 = 177 of
                        // the light panel, 227 in all.
                        return static_cast<std::uint8_t>(std::clamp(premultiplied / n + u * (1.0f - a), 0.0f, 255.0f));
                    };
                    sheet.Set(x0 + side * cell + x, y0 + y, {mix(r, under.r), mix(g, under.g), mix(b, under.b), 255});
                }
            }
        }
    }
    return sheet;
}
