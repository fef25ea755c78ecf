// The equipment draw: its banner row, the two diamond prices, ten draw levels, six rarity groups a
// level whose weights move from common to rare over the levels, and the three ad-draw steps.
#include <cmath>

#include "ContentGen.h"
#include "data/tables/TableManager.h"

namespace contentgen {
namespace {

using namespace DLL_Datatables;

constexpr int kLevels = 10;
// Items drawn at level L to reach the next; the top level's row is never paid.
constexpr int32_t kExpPerLevel = 30;
// Rarity group L of the draws is RandomFixReward 21000 + rarity.
constexpr int32_t kGroupBase = 21000;
constexpr int32_t kNameKeyBase = 6120;

struct Rarity {
    eRarityType rarity;
    const char* color;
    const char* labelColor;
    // Weight (percent) at the lowest and the highest level; RT_2 takes what the others leave.
    float first;
    float last;
};

constexpr Rarity kRarities[] = {
    {eRarityType::RT_1, "9D9D9D", "FFFFFF", 60.0f, 30.0f},
    {eRarityType::RT_2, "4FB548", "FFFFFF", 0.0f, 0.0f},
    {eRarityType::RT_3, "3C8CE6", "FFFFFF", 10.0f, 17.0f},
    {eRarityType::RT_4, "A64FE0", "FFFFFF", 3.0f, 9.0f},
    {eRarityType::RT_5, "F0A020", "FFE9A0", 1.0f, 8.0f},
    {eRarityType::RT_6, "E04848", "FFC0C0", 1.0f, 8.0f},
};

float Round1(double v) {
    return static_cast<float>(std::round(v * 10.0) / 10.0);
}

}  // namespace

std::vector<std::string_view> FillDrawRows(TableManager& tables) {
    cDraw_DataTable& t = tables.Draw_DataTable;
    t.Draw_Attribute.clear();
    t.Draw_Buy.clear();
    t.Draw_Lv.clear();
    t.Draw_GroupRate.clear();
    t.Draw_Ads.clear();

    cDraw_Attribute attr;
    attr.DrawType = eDrawType::DT_Equipment;
    attr.PrefabName = "ShopDrawList_Equipment";
    attr.BannerImg = "Banner_EquipmentDraw";
    attr.NameKey = kNameKeyBase + static_cast<int32_t>(eDrawType::DT_Equipment);
    t.Draw_Attribute.push_back(attr);

    const int32_t prices[][2] = {{1, 50}, {10, 450}};
    for (const auto& p : prices) {
        cDraw_Buy buy;
        buy.DrawType = eDrawType::DT_Equipment;
        buy.DrawCount = p[0];
        buy.NeedItemType = eItemType::IT_Dia;
        buy.ItemValue = p[1];
        t.Draw_Buy.push_back(buy);
    }

    for (int lv = 1; lv <= kLevels; ++lv) {
        cDraw_Lv row;
        row.DrawType = eDrawType::DT_Equipment;
        row.DrawLv = lv;
        row.DrawCount = lv < kLevels ? kExpPerLevel * lv : 0;
        t.Draw_Lv.push_back(row);
    }

    for (int lv = 1; lv <= kLevels; ++lv) {
        const double f = static_cast<double>(lv - 1) / static_cast<double>(kLevels - 1);
        float weights[std::size(kRarities)] = {};
        float others = 0.0f;
        for (size_t k = 0; k < std::size(kRarities); ++k) {
            if (kRarities[k].rarity == eRarityType::RT_2) continue;
            weights[k] = Round1(kRarities[k].first + (kRarities[k].last - kRarities[k].first) * f);
            others += weights[k];
        }
        for (size_t k = 0; k < std::size(kRarities); ++k)
            if (kRarities[k].rarity == eRarityType::RT_2) weights[k] = Round1(100.0 - others);
        for (size_t k = 0; k < std::size(kRarities); ++k) {
            cDraw_GroupRate g;
            g.DrawType = eDrawType::DT_Equipment;
            g.DrawLv = lv;
            g.RarityImg = "Rarity_" + std::string(engine::EnumName(kRarities[k].rarity));
            g.ColorCode = kRarities[k].color;
            g.LabelColorCode = kRarities[k].labelColor;
            g.DrawGroupRate = weights[k];
            g.RandomFixRewardIDX = kGroupBase + static_cast<int32_t>(kRarities[k].rarity);
            t.Draw_GroupRate.push_back(g);
        }
    }

    const int32_t steps[][2] = {{1, 1}, {5, 2}, {10, 3}};
    for (const auto& s : steps) {
        cDraw_Ads ad;
        ad.DrawType = eDrawType::DT_Equipment;
        ad.AdsDrawStep = s[0];
        ad.AdsType = eAdsType::ADT_EquipmentDraw;
        ad.DrawCount = s[1];
        t.Draw_Ads.push_back(ad);
    }
    return {"Draw_Attribute", "Draw_Buy", "Draw_Lv", "Draw_GroupRate", "Draw_Ads"};
}

}  // namespace contentgen
