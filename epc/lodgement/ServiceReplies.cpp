#include "epc/lodgement/ServiceReplies.h"

#include "epc/xml/XmlElementTree.h"

#include <QRegularExpression>

namespace {

// The text between the first Open and the first Close of Text: empty when Close is missing or
// comes first; none when Open is missing.
std::optional<QString> BetweenMarkers(QStringView Text, QStringView Open, QStringView Close) {
    const qsizetype open = Text.indexOf(Open);
    if (open < 0)
        return std::nullopt;
    const qsizetype close = Text.indexOf(Close);
    const qsizetype start = open + Open.size();
    if (close < start)
        return QString();
    return Text.sliced(start, close - start).toString();
}

// One paragraph of the Tomcat page: from the first Heading on (the whole page without it), the
// underlined text; Failure when it has none.
QString TomcatPart(QStringView Page, QStringView Heading, const QString& Failure) {
    const qsizetype at = Page.indexOf(Heading);
    const QStringView tail = at < 0 ? Page : Page.sliced(at);
    if (tail.isEmpty())
        return Failure;
    return BetweenMarkers(tail, u"<u>", u"</u>").value_or(Failure);
}

// The text of an HTML page: tags dropped, character references of the markup characters put
// back, white space run together.
QString HtmlPageText(const QString& Page) {
    static const QRegularExpression hidden(QStringLiteral("<(script|style)\\b.*?</\\1\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString text = Page;
    text.remove(hidden);
    text.replace(tag, QStringLiteral(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(blanks, QStringLiteral(" "));
    return text.trimmed();
}

} // namespace

QString CapErrorText(const QString& Text) {
    if (Text.size() <= kMaxShownErrorText)
        return Text;
    qsizetype keep = kMaxShownErrorText - kErrorTextCutMark.size();
    // Never cut a surrogate pair in two.
    if (keep > 0 && Text.at(keep - 1).isHighSurrogate())
        --keep;
    return Text.first(keep) + kErrorTextCutMark;
}

QString ReplyText(const QByteArray& Body) {
    return QString::fromUtf8(Body);
}

QString ParseResponseMessage(const QByteArray& Body) {
    const QString body = ReplyText(Body);
    if (body.contains(u"<html><head><title>Apache Tomcat")) {
        const QString message =
            TomcatPart(body, u"<b>message</b>",
                       QStringLiteral("Could not parse message in  ParseResponseMessage"));
        const QString description =
            TomcatPart(body, u"<b>description</b>",
                       QStringLiteral("Could not parse description in  ParseResponseMessage"));
        return CapErrorText(message + u' ' + description);
    }
    if (const auto message = BetweenMarkers(body, u"<message>", u"</message>"))
        return CapErrorText(*message);
    if (body.contains(QLatin1String("<html"), Qt::CaseInsensitive))
        return CapErrorText(HtmlPageText(body));
    return CapErrorText(body);
}

LodgedEpcUrlReply ReadLodgedEpcUrlReply(const QByteArray& Body) {
    QByteArray bytes = Body;
    if (const qsizetype at = bytes.indexOf("200:"); at >= 0)
        bytes.remove(at, 4);
    LodgedEpcUrlReply reply;
    const XmlReadResult read = ReadXmlElementTree(bytes);
    if (!read.ok()) {
        reply.Error =
            CapErrorText(QStringLiteral("Error parsing XML : \"%1\"").arg(ReplyText(bytes)));
        return reply;
    }
    reply.Url = read.Tree->documentElement().childText(u"Code");
    return reply;
}
