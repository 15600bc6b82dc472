#pragma once

// What the tenant option sheets (725 tenant options, 726 and 7261 tenant
// option fields) share between their display and save and their print.
// Each keeps one record per tenant; field k belongs to grid row k.

namespace mmc720::tenantoptions {

constexpr int kOptionsMmc = 725;
constexpr int kFieldsMmc = 726;

// 725: the rows that are not plain options.
constexpr int kNameRow = 12; // the tenant's name
constexpr int kNameBytes = 16;
constexpr int kPageFeedRow = 20; // its words start at this id
constexpr int kPageFeedOffset = 10;

inline bool isNumberRow(int row)
{
    return row == 2 || row == 14 || row == 21 || row == 22;
}

/// Where the fields of 726 and 7261 stand: options first, then texts of one
/// or two characters. The print writes them in three groups.
struct FieldSheet
{
    int firstText = 6;
    int secondGroup = 8;
    int thirdGroup = 17;
    int lastField = 22;

    static FieldSheet of(int mmc)
    {
        if (mmc == kFieldsMmc)
            return {};
        return {5, 7, 16, 21}; // 7261 has one option less
    }
};

} // namespace mmc720::tenantoptions
