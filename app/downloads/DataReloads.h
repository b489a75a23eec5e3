#pragma once

// Loads the product characteristics database again (LoadBoilerDatabases), shows "Product
// Characteristics Data File re-loaded" and then, for each of the 2005, 2009 and 2012 databases
// still out of date, "%d Database out of date : %s" with its date.
void ReloadProductCharacteristicsData();

// Loads "category.txt" and then "products.txt" of the U-value database folder again, each in
// place of the maker's entries loaded before (the user's own stay), and shows "U-value Products
// Database re-loaded".
void ReloadUvalueProductsData();
