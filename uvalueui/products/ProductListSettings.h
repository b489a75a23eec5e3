#pragma once

// The settings the products lists read besides the sort on short codes
// (gCore.SortOnShortCode): the main window hands them in and stores what the
// picker's check box changed ("OnlyShowMyDB", "ShowGenericProductDataForAllRegions").
struct ProductListSettings {
    bool OnlyShowMyDB = false;
    bool ShowGenericProductDataForAllRegions = false;
};
