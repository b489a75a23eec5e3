#pragma once

#include <QLatin1String>

// Keys of the product characteristics database tables: the table number
// with its dollar sign, a comma and the format number, as the header line of
// each table begins. Records keep the key of the table they were read from
// (TableStr), and records of different tables that share a list are told
// apart by it.
namespace PcdbTable {

// bedf.dat (SAP 9.70)
inline constexpr QLatin1String T101_204{"$101,204"}; // boilers
inline constexpr QLatin1String T102_205{"$102,205"}; // manufacturers

// bedf2005.dat (SAP 2005)
inline constexpr QLatin1String T102_207{"$102,207"}; // manufacturers (also 2009, 2012)
inline constexpr QLatin1String T301_207{"$301,207"}; // manufacturers #2 (also 2009)
inline constexpr QLatin1String T103_206{"$103,206"}; // gas and oil boilers
inline constexpr QLatin1String T121_221{"$121,221"}; // solid fuel boilers
inline constexpr QLatin1String T131_231{"$131,231"}; // range cooker boilers
inline constexpr QLatin1String T141_241{"$141,241"}; // micro-cogeneration
inline constexpr QLatin1String T191_291{"$191,291"}; // fuel prices
inline constexpr QLatin1String T321_421{"$321,421"}; // central MEV / MVHR
inline constexpr QLatin1String T322_422{"$322,422"}; // decentralised MEV

// pcdf2009.dat (SAP 2009)
inline constexpr QLatin1String T104_208{"$104,208"}; // gas and oil boilers
inline constexpr QLatin1String T121_227{"$121,227"}; // solid fuel boilers
// solid fuel boilers as the public file carries them: the fields of $121,227
inline constexpr QLatin1String T121_223{"$121,223"};
inline constexpr QLatin1String T131_232{"$131,232"}; // range cooker boilers
inline constexpr QLatin1String T142_242{"$142,242"}; // micro-cogeneration
inline constexpr QLatin1String T361_462{"$361,462"}; // heat pumps
inline constexpr QLatin1String T312_412{"$312,412"}; // flue gas heat recovery
inline constexpr QLatin1String T351_451{"$351,451"}; // waste water heat recovery
inline constexpr QLatin1String T321_425{"$321,425"}; // central MEV / MVHR
inline constexpr QLatin1String T322_424{"$322,424"}; // decentralised MEV
inline constexpr QLatin1String T329_430{"$329,430"}; // ventilation in-use factors
inline constexpr QLatin1String T191_292{"$191,292"}; // fuel prices (also 2012)
inline constexpr QLatin1String T181_281{"$181,281"}; // indicative costs
inline constexpr QLatin1String T171_271{"$171,271"}; // postcode regions

// pcdf2012.dat (SAP 2012)
inline constexpr QLatin1String T105_210{"$105,210"}; // gas and oil boilers
inline constexpr QLatin1String T122_224{"$122,224"}; // solid fuel boilers
inline constexpr QLatin1String T131_233{"$131,233"}; // range cooker boilers
inline constexpr QLatin1String T143_243{"$143,243"}; // micro-cogeneration
inline constexpr QLatin1String T381_481{"$381,481"}; // warm air units
inline constexpr QLatin1String T391_491{"$391,491"}; // electric storage heaters
inline constexpr QLatin1String T362_464{"$362,464"}; // heat pumps
inline constexpr QLatin1String T313_413{"$313,413"}; // flue gas heat recovery
inline constexpr QLatin1String T353_453{"$353,453"}; // waste water heat recovery
inline constexpr QLatin1String T323_426{"$323,426"}; // central MEV / MVHR
inline constexpr QLatin1String T322_427{"$322,427"}; // decentralised MEV
inline constexpr QLatin1String T341_441{"$341,441"}; // MVHR ducts
inline constexpr QLatin1String T371_471{"$371,471"}; // heating controls
inline constexpr QLatin1String T501_601{"$501,601"}; // community heat networks
inline constexpr QLatin1String T172_272{"$172,272"}; // postcode regions and climate
inline constexpr QLatin1String T181_283{"$181,283"}; // indicative costs

} // namespace PcdbTable
