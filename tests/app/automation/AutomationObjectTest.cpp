// The automation object's small methods and its interface table: the version line, the product
// option list with its escaping, the method that does nothing, the parameters both fronts give
// back, and the introspection XML kept in the repository.

#include "app/automation/object/AutomationMethods.h"
#include "app/automation/object/TCalvixObject.h"
#include "core/CoreGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/TUvalueProduct.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Goes through the method table rather than calling the object directly, so the lookup by name,
// the reading of the arguments and the collecting of outputs are tested together. The arguments
// are named and may be incomplete: several tests give only the one that matters to them.
AutomationCallResult Call(TCalvixObject& Object, const char* Method,
                          QHash<QString, QVariant> Arguments = {}) {
    const AutomationMethod* method = FindAutomationMethod(QString::fromLatin1(Method));
    EXPECT_NE(method, nullptr) << Method;
    return CallAutomationMethod(Object, *method, AutomationArguments(std::move(Arguments)));
}

// A missing output is reported as a failure of its own. The invalid value returned for it reads as
// an empty text, which would otherwise pass wherever an empty output is expected.
QVariant Output(const AutomationCallResult& Result, const QString& Name) {
    for (const auto& [name, value] : Result.Outputs)
        if (name == Name)
            return value;
    ADD_FAILURE() << "no output " << Name.toStdString();
    return {};
}

TEST(AutomationTest, VersionLineCarriesVersionBuildAndRunMode) {
    TCalvixObject object;
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    // The parameter is both input and output: the text sent in is replaced by the version line.
    // The number in parentheses follows the global run mode here, while AutomationTestText below
    // takes it as its argument.
    const AutomationCallResult result = Call(object, "Test", {{"s", QStringLiteral("anything")}});
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(Output(result, QStringLiteral("s")).toString(),
              QStringLiteral("Calvix Version 6.05.074 Build 074, (6)"));
    EXPECT_EQ(AutomationTestText(1), QStringLiteral("Calvix Version 6.05.074 Build 074, (1)"));
}

// A product list of four products in two categories, the third with markup in its name.
class DunmereProducts : public ::testing::Test {
protected:
    void SetUp() override {
        Add(7, QStringLiteral("Board A"), 25);
        Add(7, QStringLiteral("Board B"), 50);
        Add(7, QStringLiteral("Slab <\"X\"> & Co"), 75.5);
        Add(9, QStringLiteral("Quilt"), 100);
    }
    void Add(int Category, const QString& Name, double Thickness) {
        auto product = std::make_unique<TUvalueProduct>();
        product->ProductCategory_ID = Category;
        product->Name = Name;
        product->Thickness = Thickness;
        // The key is asked for once the fields are set and before the product is moved into the
        // list, after which the local pointer is empty.
        const QString key = product->GetSortKey();
        gUvalueShared.UvalueProductList->add(key, std::move(product));
    }
    // One parameter works in both directions: CategorysStr carries the category numbers in and the
    // option list out.
    QString Options(const QString& AddThichness, const QString& Categories) {
        const AutomationCallResult result =
            Call(object, "DontUseGetDunmereProducts",
                 {{"AddThichness", AddThichness}, {"CategorysStr", Categories}});
        EXPECT_TRUE(result.Ok);
        return Output(result, QStringLiteral("CategorysStr")).toString();
    }

    // Declared before object, so it is created first and destroyed last.
    SingletonRef<TUvalueSingle> uvalue;
    TCalvixObject object;
};

TEST_F(DunmereProducts, OptionListsByModeThicknessFilterAndCategory) {
    const QString a = QStringLiteral("<option value=\"Board A\">Board A</option>");
    const QString b = QStringLiteral("<option value=\"Board B\">Board B</option>");
    // Quotes are escaped along with the angle brackets and the ampersand, because the name also
    // stands inside the quoted value attribute.
    const QString slab = QStringLiteral("<option value=\"Slab &lt;&quot;X&quot;&gt; &amp; "
                                        "Co\">Slab &lt;&quot;X&quot;&gt; &amp; Co</option>");
    const QString quilt = QStringLiteral("<option value=\"Quilt\">Quilt</option>");
    // AddThichness packs three fields divided by bars: mode, least thickness and name filter.
    // Categories is a list of category numbers divided in the same way.
    struct Row {
        const char* AddThichness;
        const char* Categories;
        QString Expected;
    };
    // With "1|50|" Board A at 25 is left out and Board B at exactly 50 stays, so the limit is
    // inclusive. The filter in "0|0|Board" drops the slab and the quilt. In "9|7|9" the output
    // follows the order asked for and gives category 9 twice, so the quilt comes first and last.
    const Row rows[] = {
        {"1|50|", "", QString()},
        {"0|0|", "7", a + b + slab},
        // Mode 1 from 50 mm: the thickness with three decimals in the value, one in the label.
        {"1|50|", "7",
         QStringLiteral("<option value=\"Board B|50.000\">Board B (50.0mm)</option>"
                        "<option value=\"Slab &lt;&quot;X&quot;&gt; &amp; Co|75.500\">Slab "
                        "&lt;&quot;X&quot;&gt; &amp; Co (75.5mm)</option>")},
        {"0|0|Board", "7|9", a + b},
        {"0|0|", "9|7|9", quilt + a + b + slab + quilt},
        // Unreadable mode and thickness count as 0.
        {"x|y", "9", quilt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(
            Options(QString::fromLatin1(row.AddThichness), QString::fromLatin1(row.Categories)),
            row.Expected)
            << row.AddThichness << " " << row.Categories;
}

// Element is not a number, yet the call succeeds, so this method does not convert it; UvalueResult
// comes back as it was sent. The same kind of argument makes DontUseFennickUvalue fail.
TEST(AutomationTest, CorvaneMethodChangesNothing) {
    TCalvixObject object;
    // Serves as a marker: a method that loaded or cleared the project would lose this text.
    GlobalProject().ProjectDescription = QStringLiteral("Kept");
    const AutomationCallResult result = Call(object, "DontUseCorvaneUvalue",
                                             {{"UvalueResult", QStringLiteral("in")},
                                              {"ErrorStr", QStringLiteral("e")},
                                              {"Element", QStringLiteral("not a number")}});
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(Output(result, QStringLiteral("UvalueResult")).toString(), QStringLiteral("in"));
    EXPECT_EQ(Output(result, QStringLiteral("DebugStr")).toString(), QString());
    EXPECT_EQ(GlobalProject().ProjectDescription, QStringLiteral("Kept"));
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
}

TEST(AutomationTest, MethodsWritingDeclaredInputsGiveThemBack) {
    // Collects the names in the order of the parameter table, so both the order and the first name
    // can be compared.
    const auto outputs = [](const char* Method) {
        QStringList names;
        const AutomationMethod& method = *FindAutomationMethod(QString::fromLatin1(Method));
        for (const AutomationParameter& parameter : method.Parameters)
            if (ReturnsParameter(method, parameter))
                names << QString::fromLatin1(parameter.Name);
        return names;
    };
    EXPECT_EQ(outputs("Test"), QStringList{QStringLiteral("s")});
    EXPECT_EQ(outputs("LarkwayGetSAP").first(), QStringLiteral("InputFileName"));
    EXPECT_EQ(outputs("LarkwayGetSAP").size(), 12);
    EXPECT_EQ(outputs("DontUseFennickUvalue"),
              (QStringList{QStringLiteral("UvalueResult"), QStringLiteral("ErrorStr"),
                           QStringLiteral("DebugStr")}));
    EXPECT_EQ(outputs("DontUseWexlowUvalue"), outputs("DontUseFennickUvalue"));
    // ErrorStr is absent here, although the method accepts it as an input, so only two names come
    // back instead of three.
    EXPECT_EQ(outputs("DontUseCorvaneUvalue"),
              (QStringList{QStringLiteral("UvalueResult"), QStringLiteral("DebugStr")}));
    // Method names are matched with their case: "Test" is found above, "test" gives null.
    EXPECT_EQ(FindAutomationMethod(QStringLiteral("test")), nullptr);
}

TEST(AutomationTest, ArgumentThatIsNoNumberFailsTheCallWithItsMessage) {
    TCalvixObject object;
    const AutomationCallResult result =
        Call(object, "DontUseFennickUvalue", {{"FennickProductCB", QStringLiteral("two")}});
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, QStringLiteral("'two' is not a valid integer value"));
    // A failed call still gives its outputs. The text of the failure is in Message and does not
    // appear in ErrorStr.
    EXPECT_EQ(Output(result, QStringLiteral("ErrorStr")).toString(), QString());
}

TEST(AutomationTest, IntrospectionXmlInRepositoryIsTheInterface) {
    QFile file(QStringLiteral(CALVIX_AUTOMATION_SOURCE "/dbus/Calvix.ICalvixObject.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The generator gives only the part inside the node element, so the document type and the
    // opening tag are put in front here and the closing tag behind. The comparison is exact,
    // spaces and line ends included, so a change to the method table needs the same change in the
    // XML file.
    const QString expected = QStringLiteral(
        "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n");
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              expected + AutomationIntrospectionXml() + QStringLiteral("</node>\n"));
}

} // namespace
