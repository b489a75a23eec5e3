/*
 * Describes the interface once as a table, from which lookups, calls and the D-Bus description are
 * answered. A caller finds a method by name and hands it to CallAutomationMethod, which runs it
 * through the row's member pointer and collects the results in row order. ReturnsParameter decides
 * what comes back both for the call and for the introspection XML, so the two agree in number and
 * order. The table is built on first use and not changed afterwards, so pointers into it stay
 * valid.
 */
#include "app/automation/object/AutomationMethods.h"

#include <algorithm>

namespace {

using D = ParameterDirection;

// The U-value methods' parameters between UvalueResult and DebugStr, all input.
std::vector<AutomationParameter> UvalueParameters(std::initializer_list<const char*> Inputs) {
    // UvalueResult goes first and DebugStr last, with the given names between them in order:
    // DontUseFennickUvalue names 7 and so has 9 parameters. The names are kept as pointers, so
    // they must be string literals or live as long as the table.
    std::vector<AutomationParameter> parameters{{"UvalueResult", D::InOut}};
    for (const char* name : Inputs)
        parameters.push_back({name, D::In});
    parameters.push_back({"DebugStr", D::InOut});
    return parameters;
}

// AutomationMethods and the introspection XML list the rows in this order. Parameter names must be
// spelled exactly as the methods read and write them in AutomationArguments, since an unknown name
// reads as empty without an error.
const std::vector<AutomationMethod>& Table() {
    static const std::vector<AutomationMethod> methods = {
        {"Test", 1, {{"s", D::InOut}}, &TCalvixObject::Test},
        {"DontUseGetDunmereProducts",
         2,
         {{"AddThichness", D::In}, {"CategorysStr", D::InOut}},
         &TCalvixObject::DontUseGetDunmereProducts},
        {"LarkwayGetSAP",
         206,
         {{"InputFileName", D::In},
          {"SpaceHeatingEnergy", D::Out},
          {"SpaceHeatingCost", D::Out},
          {"OverallCost", D::Out},
          {"DwellingEmissions", D::Out},
          {"DER", D::Out},
          {"TER", D::Out},
          {"SAP", D::Out},
          {"FEE", D::Out},
          {"TFFE", D::Out},
          {"SAPVersion", D::Out},
          {"OtherOutputData", D::Out}},
         &TCalvixObject::LarkwayGetSAP},
        {"DontUseCorvaneUvalue", 208,
         UvalueParameters({"OutputFileName",
                           "Element",
                           "ElementType",
                           "POverAEC",
                           "InsulationLayer1CB",
                           "InsulationLayer2CB",
                           "InsulationLayer3CB",
                           "OuterLeafCB",
                           "OuterLeafThicknessEC",
                           "InnerLeafCB",
                           "InnerLeafThicknessEC",
                           "InnerFinishCB",
                           "ErrorStr",
                           "ProjectInfoStr",
                           "OtherOuterLeafNameEC",
                           "OtherOuterLeafLambdaEC",
                           "OtherInnerLeafNameEC",
                           "OtherInnerLeafLambdaEC",
                           "DeckCB",
                           "RafterSpacingCB",
                           "PerimeterInsulationWidthDepthmmEC",
                           "AttachmentCB",
                           "CeilingCB",
                           "mmDeckThicknessEC",
                           "mmScreedThicknessEC"}),
         &TCalvixObject::DontUseCorvaneUvalue},
        {"DontUseWexlowUvalue", 209, UvalueParameters({"OutputFileName",     "Element",
                                                       "POverAEC",           "InsulationLayer1CB",
                                                       "InsulationLayer2CB", "InsulationLayer3CB",
                                                       "ErrorStr",           "ProjectInfoStr",
                                                       "RafterSpacingCB",    "RafterDepthCB",
                                                       "RafterWidthCB",      "WaterproofMembraneCB",
                                                       "MembraneFixingsCB",  "DeckCB",
                                                       "CeilingCB",          "WallCavityDepthmmEC",
                                                       "InnerLeafCB",        "InnerLeafThicknessEC",
                                                       "InnerFinishCB",      "OuterFinishCB",
                                                       "OuterLeafCB",        "OuterLeafThicknessEC",
                                                       "StudDepthCB",        "mmSlabThicknessEC",
                                                       "TargetUvalueEC",     "AllInsulationsEC"}),
         &TCalvixObject::DontUseWexlowUvalue},
        {"DontUseFennickUvalue", 210,
         UvalueParameters({"OutputFileName", "ErrorStr", "ProjectInfoStr", "FennickProductCB",
                           "SubstrateCB", "InsulationCB", "InsulationThicknessCB"}),
         &TCalvixObject::DontUseFennickUvalue},
    };
    return methods;
}

} // namespace

std::span<const AutomationMethod> AutomationMethods() {
    return Table();
}

const AutomationMethod* FindAutomationMethod(const QString& Name) {
    const auto& methods = Table();
    const auto it =
        std::find_if(methods.begin(), methods.end(),
                     [&Name](const AutomationMethod& m) { return Name == QLatin1String(m.Name); });
    // The pointer leads into the static table, so a CommandLineCall can keep it after this
    // returns.
    return it == methods.end() ? nullptr : &*it;
}

// Out and InOut parameters pass at once; In parameters need the name checks. LarkwayGetSAP gives
// back 12 parameters, InputFileName and its 11 outputs, and DontUseFennickUvalue gives back
// UvalueResult, ErrorStr and DebugStr. ErrorStr of DontUseCorvaneUvalue stays an input.
bool ReturnsParameter(const AutomationMethod& Method, const AutomationParameter& Parameter) {
    if (Parameter.Direction != ParameterDirection::In)
        return true;
    const QLatin1String name(Parameter.Name);
    // Written by the methods although declared as input only.
    return (name == QLatin1String("ErrorStr") &&
            QLatin1String(Method.Name) != QLatin1String("DontUseCorvaneUvalue")) ||
           (name == QLatin1String("InputFileName") &&
            QLatin1String(Method.Name) == QLatin1String("LarkwayGetSAP"));
}

// Args is a copy in which the method writes its outputs, so the caller's own set is unchanged.
// Exceptions derived from std::exception end here as a message with Ok false. A method that fills
// ErrorStr and returns leaves Ok true, so a caller has to look at ErrorStr as well.
AutomationCallResult CallAutomationMethod(TCalvixObject& Object, const AutomationMethod& Method,
                                          AutomationArguments Args) {
    AutomationCallResult result;
    try {
        (Object.*Method.Run)(Args);
    } catch (const AutomationError& error) {
        // AutomationError derives from std::exception, so its handler must stand first for its
        // QString message to be used directly.
        result.Ok = false;
        result.Message = error.message();
    } catch (const std::exception& error) {
        result.Ok = false;
        result.Message = QString::fromUtf8(error.what());
    }
    for (const AutomationParameter& parameter : Method.Parameters) {
        if (!ReturnsParameter(Method, parameter))
            continue;
        const QString name = QString::fromLatin1(parameter.Name);
        QVariant value = Args.value(name);
        // A parameter neither given nor written becomes an empty text, so Outputs has an entry for
        // each returned parameter and none holds an invalid variant.
        if (!value.isValid())
            value = QString();
        result.Outputs.append({name, value});
    }
    return result;
}

QString AutomationIntrospectionXml() {
    QString xml = QStringLiteral("  <interface name=\"Calvix.ICalvixObject\">\n");
    for (const AutomationMethod& method : Table()) {
        xml += QStringLiteral("    <method name=\"%1\">\n").arg(QLatin1String(method.Name));
        // Inputs are listed before outputs, so an InOut parameter is written by both loops.
        // LarkwayGetSAP gets 1 "in" argument and 12 "out" arguments, the latter in the order in
        // which CallAutomationMethod fills Outputs.
        for (const AutomationParameter& parameter : method.Parameters) {
            const bool in = parameter.Direction != ParameterDirection::Out;
            if (in)
                xml += QStringLiteral("      <arg name=\"%1\" type=\"v\" direction=\"in\"/>\n")
                           .arg(QLatin1String(parameter.Name));
        }
        for (const AutomationParameter& parameter : method.Parameters) {
            if (ReturnsParameter(method, parameter))
                xml += QStringLiteral("      <arg name=\"%1\" type=\"v\" direction=\"out\"/>\n")
                           .arg(QLatin1String(parameter.Name));
        }
        xml += QStringLiteral("    </method>\n");
    }
    xml += QStringLiteral("  </interface>\n");
    return xml;
}
