/*
 * Pins down the text records of products and categories, then the values derived from a product. A
 * line goes through ReadProductLine or ReadCategoryLine into the members, where missing or odd
 * fields are repaired, and ProductLine or CategoryLine writes it out again; a line once written
 * must read back and be written the same. The sort key and the clone also depend on shared state:
 * the key on a switch in gCore, the clone's id on the products in gUvalueShared.
 */
#include "uvalue/products/TUvalueProduct.h"

#include "core/CoreGlobals.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/TUvalueCategory.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A product line with the given fields set (1-based field numbers); the
// others empty.
QString LineWith(std::initializer_list<std::pair<int, const char*>> fields, int count = 53) {
    // The list starts with count empty strings, so the joined line has count - 1 separators even
    // when hardly a field is set. Field numbers must lie in 1..count, as they are used directly as
    // indexes; number 19, for example, fills parts[18].
    QStringList parts(count);
    for (const auto& [number, value] : fields)
        parts[number - 1] = QString::fromUtf8(value);
    return parts.join(u'|');
}

// The user flag goes in through the constructor because it has to be set before the line is read:
// category id 12 becomes 100012 for a user product and stays 12 for a system one.
TUvalueProduct Read(const QString& line, bool user = false) {
    TUvalueProduct product(user);
    product.ReadProductLine(line);
    return product;
}

} // namespace

TEST(TUvalueProduct, NewProductIsEmptyExceptMoistureSensitivity) {
    const TUvalueProduct product(true);
    EXPECT_TRUE(product.UserProduct);
    // This default of 1 also holds after reading a line whose field 5 is missing or is no number,
    // as two cases of the next test show.
    EXPECT_EQ(product.Moisturesens, 1);
    EXPECT_EQ(product.ProductCategory_ID, 0);
    EXPECT_TRUE(product.Name.isEmpty());
    EXPECT_EQ(product.Thickness, 0);
    EXPECT_EQ(product.UProduct_ProdIDz, 0);
}

TEST(TUvalueProduct, ReadsFieldsWithTheirRules) {
    struct Case {
        const char* what;
        QString line;
        bool user;
        std::function<void(const TUvalueProduct&)> check;
    };
    // User category ids belong in 100000..199999. The expected numbers are 12 + 100000 = 100012
    // for a small id, and for a negative one the remainder modulo 100000 moved up: -8 gives 99992
    // + 100000 = 199992, and -2147483648 gives 16352 + 100000 = 116352. An id already in the
    // range, such as 100003, must not be moved a second time.
    const std::vector<Case> cases = {
        {"user category ids move up", LineWith({{1, "12"}}), true,
         [](const auto& p) { EXPECT_EQ(p.ProductCategory_ID, 100012); }},
        {"system category ids stay", LineWith({{1, "12"}}), false,
         [](const auto& p) { EXPECT_EQ(p.ProductCategory_ID, 12); }},
        {"user ids already high stay", LineWith({{1, "100003"}}), true,
         [](const auto& p) { EXPECT_EQ(p.ProductCategory_ID, 100003); }},
        {"negative user ids move up into the user range", LineWith({{1, "-8"}}), true,
         [](const auto& p) { EXPECT_EQ(p.ProductCategory_ID, 199992); }},
        {"far negative user ids too", LineWith({{1, "-2147483648"}}), true,
         [](const auto& p) { EXPECT_EQ(p.ProductCategory_ID, 116352); }},
        {"old bridge-thickness text follows the material",
         LineWith({{19, "1"}, {20, "0.000.1"}, {21, "Timber"}}), false,
         [](const auto& p) {
             // "0.000.1" is neither a number nor the flag 0, so it must not be taken as a fixed
             // thickness.
             EXPECT_EQ(p.BridgeThicknessFlag,
                       BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial);
             EXPECT_EQ(p.BridgeName, QStringLiteral("Timber")); // the fields after stay in step
         }},
        {"any other flag value follows the material", LineWith({{19, "1"}, {20, "7"}}), false,
         [](const auto& p) {
             EXPECT_EQ(p.BridgeThicknessFlag,
                       BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial);
         }},
        {"flag 0 with a bridge is fixed", LineWith({{19, "1"}, {20, "0"}}), false,
         [](const auto& p) {
             // Fixed needs both fields: 0 in field 20 and a bridge in field 19. The next case has
             // the same 0 without a bridge and gives the other flag.
             EXPECT_EQ(p.BridgeThicknessFlag, BridgeThicknessFlags::id_BridgeThicknessFixedAtValue);
         }},
        {"flag 0 without a bridge follows", LineWith({{19, "0"}, {20, "0"}}), false,
         [](const auto& p) {
             EXPECT_EQ(p.BridgeThicknessFlag,
                       BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial);
         }},
        {"zero bridge thickness is the product's", LineWith({{3, "75"}, {24, "0"}}), false,
         [](const auto& p) { EXPECT_EQ(p.BridgeThickness, 75); }},
        {"patterns are clamped to 0..12", LineWith({{25, "15"}, {26, "-3"}, {27, "12"}, {28, "x"}}),
         false,
         [](const auto& p) {
             // 15 is cut to the upper bound, -3 is raised to 0, 12 is itself allowed, and "x"
             // counts as 0 because it is no number.
             EXPECT_EQ(p.Pattern1, 12);
             EXPECT_EQ(p.Pattern2, 0);
             EXPECT_EQ(p.Pattern3, 12);
             EXPECT_EQ(p.Pattern4, 0);
         }},
        {"category id and name only", QStringLiteral("12|Plain"), false,
         [](const auto& p) {
             EXPECT_EQ(p.Name, QStringLiteral("Plain"));
             EXPECT_EQ(p.Thickness, 0);
             EXPECT_EQ(p.Moisturesens, 1);
             EXPECT_EQ(p.BridgeThicknessFlag,
                       BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial);
             // An absent standard bridge stays empty; it is not padded to four empty fields and a
             // flag as a shortened one is.
             EXPECT_TRUE(p.zUProduct_StandardThermalBridgestr.isEmpty());
         }},
        {"insulation flag makes the code negative", LineWith({{5, "4"}, {32, "1"}}), false,
         [](const auto& p) { EXPECT_EQ(p.Moisturesens, -4); }},
        {"a comma is a decimal point, a non-number is 0",
         LineWith({{3, "12,5"}, {7, "abc"}, {11, " 600"}}), false,
         [](const auto& p) {
             // The decimal comma gives 12.5, not 12 or 0, and the blank before 600 is ignored.
             EXPECT_DOUBLE_EQ(p.Thickness, 12.5);
             EXPECT_EQ(p.zThResV, 0);
             EXPECT_EQ(p.Density, 600);
         }},
        {"four-field standard bridge gets its flag",
         LineWith({{44, "Studs\xc2\xacTimber\xc2\xac"
                        "0.13\xc2\xac"
                        "0.15"}}),
         false,
         [](const auto& p) {
             // Inside the record the parts of a standard bridge are separated by U+00AC, since "|"
             // already separates the fields; in memory they are separated by "|". The literal
             // above is cut after \xac because a hex escape takes in every hex digit that follows,
             // so the 0 of 0.13 would become part of it.
             EXPECT_EQ(p.zUProduct_StandardThermalBridgestr,
                       QStringLiteral("Studs|Timber|0.13|0.15|0"));
         }},
        {"an empty flag field is filled, not appended to",
         LineWith({{44, "Studs\xc2\xacTimber\xc2\xac"
                        "0.13\xc2\xac"
                        "0.15\xc2\xac"}}),
         false,
         [](const auto& p) {
             // The closing mark makes a fifth, empty part, and the 0 goes into it. Appending
             // instead would give six parts, ending in "0.15||0".
             EXPECT_EQ(p.zUProduct_StandardThermalBridgestr,
                       QStringLiteral("Studs|Timber|0.13|0.15|0"));
         }},
        {"a shorter standard bridge gets empty fields up to its flag",
         LineWith({{44, "Studs\xc2\xacTimber"}}), false,
         [](const auto& p) {
             // Two parts are present, so the third and fourth are added empty; the flag is thus
             // the fifth part whatever the length of the input.
             EXPECT_EQ(p.zUProduct_StandardThermalBridgestr, QStringLiteral("Studs|Timber|||0"));
         }},
        {"Booleans are true for 1 only", LineWith({{34, "1"}, {42, "2"}, {51, "1"}}), false,
         [](const auto& p) {
             EXPECT_TRUE(p.UProduct_AustralianProductCB);
             EXPECT_FALSE(p.UProduct_UseUserDefinedThermalBridgeProportion);
             EXPECT_TRUE(p.UProduct_UsePointThermalTransmittancez);
         }},
        {"stray bytes and overlong numbers",
         QStringLiteral("\u0001\u00ff|\u0000x|1e999|") +
             QStringLiteral("99999999999999999999999|-|"),
         false,
         [](const auto& p) {
             // Field 1 holds no digits and field 5 is only "-": the id falls back to 0 but the
             // moisture code to 1. The number fields in between are too large for a double or a
             // 64-bit integer, and reading must get past them.
             EXPECT_EQ(p.ProductCategory_ID, 0);
             EXPECT_EQ(p.Moisturesens, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(Read(c.line, c.user));
    }
}

TEST(TUvalueProduct, WritesEveryFieldInOrderAndReadsItBack) {
    TUvalueProduct product(true);
    product.ProductCategory_ID = 100004;
    product.Name = QStringLiteral("Board");
    product.Thickness = 12.5;
    product.Shortcode = QStringLiteral("BD");
    product.Moisturesens = -4;
    product.ProductType = LayerTypes::id_BridgedCavity;
    product.zThResV = 1.0 / 0.13;
    product.ThResT = 0.0961;
    product.BridgeType = 1;
    product.BridgeThickness = 12.25;
    product.BridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFixedAtValue;
    product.Pattern1 = 9;
    product.UProduct_ProdIDz = -12;
    product.UProduct_UserDefinedThermalBridgeProportion = 0.123456;
    product.zUProduct_StandardThermalBridgestr = QStringLiteral("Studs|Timber|0.13|0.15|1");
    product.UProduct_MechanicalFastenerCorrectionDescription = QStringLiteral("Ties|A");
    product.UProduct_Alpha = 0.8;
    product.UProduct_UsePointThermalTransmittancez = true;
    product.UProduct_SourceIDs = QStringLiteral("S9");

    const QString line = product.ProductLine();
    const QStringList fields = line.split(u'|');
    // The checks below index up to fields[52], so a wrong count has to end the test here.
    ASSERT_EQ(fields.size(), 53);
    EXPECT_EQ(fields[0], QStringLiteral("100004"));
    EXPECT_EQ(fields[2], QStringLiteral("12.500"));
    EXPECT_EQ(fields[4], QStringLiteral("4"));  // the magnitude...
    EXPECT_EQ(fields[31], QStringLiteral("1")); // ...and the insulation flag
    // The layer type is stored as its number, so renumbering LayerTypes would change what existing
    // records mean.
    EXPECT_EQ(fields[5], QStringLiteral("10"));
    // 1 / 0.13 is 7.6923076..., written with six decimals, while the resistance after it gets
    // three: 0.0961 becomes 0.096.
    EXPECT_EQ(fields[6], QStringLiteral("7.692308"));
    EXPECT_EQ(fields[7], QStringLiteral("0.096"));
    EXPECT_EQ(fields[19], QStringLiteral("0"));
    // 12.25 is exact in binary and therefore a true tie; rounding half to even would give 12.2.
    EXPECT_EQ(fields[23], QStringLiteral("12.3")); // half away from zero
    EXPECT_EQ(fields[40], QStringLiteral("-12"));
    EXPECT_EQ(fields[42], QStringLiteral("0.12346"));
    // The bars of the standard bridge are kept as marks because they carry its structure, whereas
    // the bar in the plain description below is dropped.
    EXPECT_EQ(fields[43], QStringLiteral("Studs\u00acTimber\u00ac0.13\u00ac0.15\u00ac1"));
    EXPECT_EQ(fields[44], QStringLiteral("TiesA"));
    EXPECT_EQ(fields[45], QStringLiteral("0.8000"));
    EXPECT_EQ(fields[50], QStringLiteral("1"));
    EXPECT_EQ(fields[52], QStringLiteral("S9"));

    const TUvalueProduct back = Read(line, true);
    EXPECT_EQ(back.Moisturesens, -4);
    EXPECT_EQ(back.ProductType, LayerTypes::id_BridgedCavity);
    EXPECT_EQ(back.zUProduct_StandardThermalBridgestr, product.zUProduct_StandardThermalBridgestr);
    EXPECT_EQ(back.UProduct_MechanicalFastenerCorrectionDescription, QStringLiteral("TiesA"));
    // The lines are compared, not the members, because writing rounds: the resistance comes back
    // as 0.096 instead of 0.0961, but a second write must change nothing more.
    EXPECT_EQ(back.ProductLine(), line);
}

TEST(TUvalueProduct, TextFieldsWithSeparatorsOrLineBreaksKeepTheRecordWhole) {
    // A "|" in a text field would shift every later field and a line break
    // would split the record: the "|" is dropped (the thermal-bridge row
    // writes it as its mark) and a line break becomes a blank.
    QString TUvalueProduct::*const texts[] = {
        &TUvalueProduct::Name,
        &TUvalueProduct::Shortcode,
        &TUvalueProduct::BridgeName,
        &TUvalueProduct::UProduct_AuzInsulationType,
        &TUvalueProduct::UProduct_MechanicalFastenerCorrectionDescription,
        &TUvalueProduct::UProduct_SourceStr,
        &TUvalueProduct::UProduct_SourceIDs,
    };
    // Member pointers let the same checks run on each text field in turn, with a fresh product so
    // that one field's text cannot affect the next.
    for (QString TUvalueProduct::*text : texts) {
        TUvalueProduct product(true);
        product.ProductCategory_ID = 100004;
        product.Thickness = 12.5;
        // Left at 0, it would be read back as the product's thickness, 12.5, and the second line
        // would differ from the first.
        product.BridgeThickness = 12.5; // as the reader completes an unbridged product
        product.BridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial;
        // These three values are written near the end of the record, in fields 41, 51 and 53, so a
        // bar left in an earlier text would shift them and show up below.
        product.UProduct_ProdIDz = -3;
        product.UProduct_UsePointThermalTransmittancez = true;
        product.UProduct_SourceIDs = QStringLiteral("S9");
        // Holds a bar and all three kinds of line break. Dropping the bar leaves the blanks on
        // both sides of it, hence two blanks in the expected text, while CR LF counts as one break
        // and gives one blank.
        product.*text = QStringLiteral("Faced | board\r\n12.5\nmm\rthick");
        SCOPED_TRACE(product.ProductLine().toStdString());
        const QString line = product.ProductLine();
        EXPECT_EQ(line.split(u'|').size(), 53);
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r'));
        const TUvalueProduct back = Read(line, true);
        EXPECT_EQ(back.*text, QStringLiteral("Faced  board 12.5 mm thick"));
        EXPECT_EQ(back.Thickness, 12.5);
        EXPECT_EQ(back.UProduct_ProdIDz, -3);
        EXPECT_TRUE(back.UProduct_UsePointThermalTransmittancez);
        // When the field under test is UProduct_SourceIDs itself, the sample text has replaced
        // "S9".
        if (text != &TUvalueProduct::UProduct_SourceIDs) {
            EXPECT_EQ(back.UProduct_SourceIDs, QStringLiteral("S9"));
        }
        EXPECT_EQ(back.ProductLine(), line);
    }

    TUvalueProduct product;
    // Here the bars separate the parts and must survive the round trip; only the line break inside
    // a part is turned into a blank.
    product.zUProduct_StandardThermalBridgestr = QStringLiteral("Studs|Tim\r\nber|0.13|0.15|1");
    product.UProduct_SourceIDs = QStringLiteral("S9");
    const TUvalueProduct back = Read(product.ProductLine());
    EXPECT_EQ(back.zUProduct_StandardThermalBridgestr, QStringLiteral("Studs|Tim ber|0.13|0.15|1"));
    EXPECT_EQ(back.UProduct_SourceIDs, QStringLiteral("S9"));
}

TEST(TUvalueProduct, SortKey) {
    TUvalueProduct product;
    product.ProductCategory_ID = 12;
    product.Name = QStringLiteral("Brick");
    product.Shortcode = QStringLiteral("BR");
    product.Thickness = 102.5;
    // The thickness is written with three decimals, so 102.5 appears as 102.500 in the key.
    EXPECT_EQ(product.GetSortKey(), QStringLiteral("12|Brick|102.500"));
    // The switch is global and is looked at when the key is asked for: the same product now gives
    // a key with the short code ahead of the name. The plain key has to be checked before this
    // line.
    gCore.SortOnShortCode = true;
    EXPECT_EQ(product.GetSortKey(), QStringLiteral("12|BR|Brick|102.500"));
}

TEST(TUvalueProduct, DisplayTextsByLayerType) {
    struct Case {
        LayerTypes type;
        double thickness, resistance;
        const char *thicknessText, *lambdaText, *resistanceText, *vpResVText, *vpResTText;
    };
    using enum LayerTypes;
    // Resistivity and both vapour values are the same for all rows, so the texts differ only
    // through type, thickness and resistance. A "-" means the value is not shown for that type,
    // but zero is treated differently by type: a composite of thickness 0 shows "-" and one of 20
    // shows "20.0", while id_FixedVPRes shows a resistance of 0 as "0.000".
    const Case cases[] = {
        {id_Normal, 100, 2.5, "100.0", "0.040", "2.500", "12.35", "150000"},
        {id_Membrane, 0.2, 0, "-", "-", "-", "-", "150000"},
        {id_Composite, 0, 0.3, "-", "-", "0.300", "-", "150000"},
        {id_Composite, 20, 0.3, "20.0", "-", "0.300", "-", "150000"},
        {id_ExtAirSurface, 0, 0, "-", "-", "-", "-", "-"},
        {id_IntAirSurface, 0, 0.13, "-", "-", "0.130", "-", "-"},
        {id_VariableLayer, 50, 1, "-", "-", "-", "-", "-"},
        {id_BridgedFloorSlab, 150, 0.2, "150.0", "-", "0.200", "-", "-"},
        {id_BridgedFloorSlabScreed, 65, 0.05, "65.0", "0.040", "0.050", "-", "-"},
        {id_FixedVPRes, 0, 0, "-", "0.040", "0.000", "-", "150000"},
        {id_TapperedLayer, 10, 1, "-", "-", "-", "-", "-"},
        {id_AuzSubfloorAirFilm, 5, 0.1, "5.0", "-", "0.100", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TUvalueProduct product;
        product.ProductType = c.type;
        product.Thickness = c.thickness;
        product.ThResT = c.resistance;
        product.zThResV = 25; // conductivity 0.04
        product.VpResV = 12.345;
        product.VpResT = 150000;
        EXPECT_EQ(product.GetmThicknessStr(), QString::fromUtf8(c.thicknessText));
        // Conductivity is the reciprocal of zThResV, 1 / 25 = 0.04, shown with three decimals.
        EXPECT_EQ(product.GetlambdaStr(), QString::fromUtf8(c.lambdaText));
        EXPECT_EQ(product.GetResistanceStr(), QString::fromUtf8(c.resistanceText));
        EXPECT_EQ(product.GetVpResVStr(), QString::fromUtf8(c.vpResVText));
        EXPECT_EQ(product.GetVpResTStr(), QString::fromUtf8(c.vpResTText));
    }
    TUvalueProduct noResistivity;
    // With no resistivity the reciprocal does not exist; the result is 0, not infinity.
    EXPECT_EQ(noResistivity.Getlambda(), 0);
}

TEST(TUvalueProduct, CloneCopiesUpToTheRequisiteIdAndTakesTheNextUserId) {
    SingletonRef<TUvalueSingle> single;
    auto user = std::make_unique<TUvalueProduct>(true);
    // This is the id in the shared list from which the clone's id is counted down.
    user->UProduct_ProdIDz = -7;
    // The list takes over ownership here, so user must not be used afterwards.
    gUvalueShared.UvalueProductList->add(QStringLiteral("k"), std::move(user));

    TUvalueProduct source(true);
    source.Name = QStringLiteral("Board");
    source.Thickness = 12.5;
    source.Moisturesens = -2;
    source.SecondBridgeName = QStringLiteral("Steel");
    source.SteelFrameAndRailLayerType = SteelFrameAndRailLayerTypes::id_BridgedByRail;
    source.UProduct_AuzInsulationType = QStringLiteral("Bulk");
    // The last member the clone takes over. Apart from the id, the values set below this line are
    // expected back at their defaults.
    source.UProduct_RequisiteProdID = 44;
    // Chosen to differ from the -7 in the list, so that the result shows which of the two the new
    // id is based on.
    source.UProduct_ProdIDz = -3;
    source.UProduct_UseUserDefinedThermalBridgeProportion = true;
    source.UProduct_UserDefinedThermalBridgeProportion = 0.1;
    source.zUProduct_StandardThermalBridgestr = QStringLiteral("a|b|1|2|0");
    source.UProduct_MechanicalFastenerCorrectionDescription = QStringLiteral("Ties");
    source.UProduct_SourceStr = QStringLiteral("Maker");
    source.UProduct_SourceIDs = QStringLiteral("M1");
    source.UProduct_Alpha = 0.8;
    source.UProduct_FastenersRecess = 3;
    source.UProduct_UsePointThermalTransmittancez = true;

    const auto clone = TUvalueProduct::zCloneProduct(source);
    EXPECT_TRUE(clone->UserProduct);
    EXPECT_EQ(clone->Name, source.Name);
    EXPECT_EQ(clone->Thickness, 12.5);
    EXPECT_EQ(clone->Moisturesens, -2);
    EXPECT_EQ(clone->SecondBridgeName, QStringLiteral("Steel"));
    EXPECT_EQ(clone->SteelFrameAndRailLayerType, SteelFrameAndRailLayerTypes::id_BridgedByRail);
    EXPECT_EQ(clone->UProduct_AuzInsulationType, QStringLiteral("Bulk"));
    EXPECT_EQ(clone->UProduct_RequisiteProdID, 44);
    // One below the -7 in the shared list. Counting from the source's own -3 would give -4.
    EXPECT_EQ(clone->UProduct_ProdIDz, -8);
    // From here on the source has a value other than the default in each member checked, so a copy
    // made by mistake would be noticed.
    EXPECT_FALSE(clone->UProduct_UseUserDefinedThermalBridgeProportion);
    EXPECT_EQ(clone->UProduct_UserDefinedThermalBridgeProportion, 0);
    EXPECT_TRUE(clone->zUProduct_StandardThermalBridgestr.isEmpty());
    EXPECT_TRUE(clone->UProduct_MechanicalFastenerCorrectionDescription.isEmpty());
    EXPECT_TRUE(clone->UProduct_SourceStr.isEmpty());
    EXPECT_TRUE(clone->UProduct_SourceIDs.isEmpty());
    EXPECT_EQ(clone->UProduct_Alpha, 0);
    EXPECT_EQ(clone->UProduct_FastenersRecess, 0);
    EXPECT_FALSE(clone->UProduct_UsePointThermalTransmittancez);
}

TEST(TUvalueCategory, LineKeyAndNotes) {
    TUvalueCategory user(true);
    user.ReadCategoryLine(QStringLiteral("Boards|5|2|7|First\u00acsecond|boards.bmp"));
    EXPECT_EQ(user.CategoryName, QStringLiteral("Boards"));
    EXPECT_EQ(user.Category_ID, 100005);
    EXPECT_EQ(user.CategoryRegion_ID, 2);
    EXPECT_EQ(user.zGroupID, 7);
    // In category notes U+00AC stands for a line break, unlike in a product's standard bridge,
    // where it stands for "|".
    EXPECT_EQ(user.CategoryNotes, QStringLiteral("First\nsecond"));
    EXPECT_EQ(user.CategoryImageName, QStringLiteral("boards.bmp"));
    // The id is padded with zeros to seven digits, so keys compared as text sort in the same order
    // as the numbers: "0000012" comes before "0100005".
    EXPECT_EQ(CategoryKey(user), QStringLiteral("0100005"));
    EXPECT_EQ(user.CategoryLine(),
              QStringLiteral("Boards|100005|2|7|First\u00acsecond|boards.bmp"));

    // Every kind of line break is written as one mark, so a note never breaks
    // the file's line.
    user.CategoryNotes = QStringLiteral("a\r\nb\nc\rd");
    EXPECT_EQ(user.CategoryLine(),
              QStringLiteral("Boards|100005|2|7|a\u00acb\u00acc\u00acd|boards.bmp"));

    // A negative id of a user file is moved into the user range, where the
    // line written reads back as the same id.
    TUvalueCategory negative(true);
    // Only two fields are given; the negative id follows the same rule as in products, 200000 - 8
    // = 199992.
    negative.ReadCategoryLine(QStringLiteral("Old|-8"));
    EXPECT_EQ(negative.Category_ID, 199992);

    // A "|" in a text would shift the later fields, and line breaks in the
    // name or picture would split the record: the "|" is dropped and those
    // line breaks become blanks.
    user.CategoryName = QStringLiteral("Boards | panels\r\nrigid");
    user.CategoryNotes = QStringLiteral("a|b\nc");
    user.CategoryImageName = QStringLiteral("boards|1\n.bmp");
    const QString line = user.CategoryLine();
    // The three texts are treated differently: breaks in the name and picture become blanks, but
    // in the notes they become the mark and so can be restored on reading. The bar is dropped in
    // all three.
    EXPECT_EQ(line, QStringLiteral("Boards  panels rigid|100005|2|7|ab\u00acc|boards1 .bmp"));
    TUvalueCategory back(true);
    back.ReadCategoryLine(line);
    EXPECT_EQ(back.CategoryName, QStringLiteral("Boards  panels rigid"));
    EXPECT_EQ(back.Category_ID, 100005);
    EXPECT_EQ(back.CategoryNotes, QStringLiteral("ab\nc"));
    EXPECT_EQ(back.CategoryImageName, QStringLiteral("boards1 .bmp"));
    // The dropped bars are lost for good, but the cleaned texts are stable: writing them again
    // gives the same line.
    EXPECT_EQ(back.CategoryLine(), line);

    TUvalueCategory system;
    system.ReadCategoryLine(QStringLiteral("Masonry|12"));
    EXPECT_EQ(system.Category_ID, 12);
    EXPECT_EQ(CategoryKey(system), QStringLiteral("0000012"));
    // The four missing fields are still written, numbers as 0 and texts empty, so the line has all
    // six fields.
    EXPECT_EQ(system.CategoryLine(), QStringLiteral("Masonry|12|0|0||"));
}
