/*
 * Turns address service replies into list items and address fields, and makes references for new
 * addresses. ReadAddressList gives the items to choose from; a chosen Scottish item already
 * carries its whole address, which ScottishItemAddress unpacks, while for other items
 * FindAddressTempId parses the same stored reply again to get the identifier. Nothing is kept
 * between calls, and a reply that cannot be read is reported in the result's Error rather than
 * thrown.
 */
#include "epc/lodgement/AddressReplies.h"

#include "epc/lodgement/ServiceReplies.h"
#include "epc/xml/XmlElementTree.h"

#include <QRandomGenerator>

namespace {

// The reply read, or why not.
XmlReadResult ReadReply(const QByteArray& Bytes) {
    XmlReadResult read = ReadXmlElementTree(Bytes);
    if (!read.ok())
        read.Error = CapErrorText(
            QStringLiteral("The reply of the address service could not be read: %1 (line %2, "
                           "column %3)")
                .arg(read.Error)
                .arg(read.Line)
                .arg(read.Column));
    return read;
}

// Null both for a missing list and for an empty one, so the loops over it simply do not run. The
// pointer leads into Tree, which must stay alive during the walk.
const XmlElement* FirstProperty(const XmlElementTree& Tree) {
    const XmlElement* list = Tree.documentElement().firstChild(u"Property-List");
    return list == nullptr ? nullptr : list->firstChild(u"Property");
}

AddressLines ScottishPropertyAddress(const XmlElement& Property) {
    // The UPRN sits on the Property itself and the lines in its Address child; without that child
    // the lines stay empty and the UPRN is still kept.
    AddressLines address;
    address.UPRN = Property.childText(u"UPRN");
    if (const XmlElement* lines = Property.firstChild(u"Address")) {
        address.Line1 = lines->childText(u"Address-Line-1");
        address.Line2 = lines->childText(u"Address-Line-2");
        address.Line3 = lines->childText(u"Address-Line-3");
        address.PostTown = lines->childText(u"Post-Town");
        address.Postcode = lines->childText(u"Postcode");
    }
    return address;
}

} // namespace

QString EscapeAmpersands(const QString& Reply) {
    QString stored = Reply;
    // Apply this exactly once per reply: a second pass turns "A &amp; B" into "A &amp;amp; B",
    // which then reads as "A &amp; B" instead of "A & B".
    stored.replace(u'&', QLatin1String("&amp;"));
    return stored;
}

AddressListResult ReadAddressList(const QString& StoredReply, bool Scotland) {
    AddressListResult result;
    const XmlReadResult read = ReadReply(StoredReply.toUtf8());
    if (!read.ok()) {
        result.Error = read.Error;
        return result;
    }
    for (const XmlElement* property = FirstProperty(*read.Tree); property != nullptr;
         property = property->nextSibling(u"Property")) {
        // Scottish entries are listed before the tempId test, so that filter never applies to
        // them.
        if (Scotland) {
            result.Items << ScottishListItem(ScottishPropertyAddress(*property));
            continue;
        }
        const XmlElement* id = property->firstChild(u"tempId");
        if (id == nullptr || !id->text().contains(u"RRN-"))
            result.Items << property->childText(u"addressLine");
    }
    return result;
}

QString ScottishListItem(const AddressLines& Address) {
    // Empty lines keep their separators, because the reader goes by position: UPRN 12, "1 High
    // St", two empty lines, "Perth" and "PH1 1AA" give "12|1 High St, , , Perth, PH1 1AA^1 High
    // St¬¬¬Perth¬PH1 1AA|". All values go in with one arg call, so a "%2" inside an address is not
    // expanded.
    return QStringLiteral("%1|%2, %3, %4, %5, %6^%2¬%3¬%4¬%5¬%6|")
        .arg(Address.UPRN, Address.Line1, Address.Line2, Address.Line3, Address.PostTown,
             Address.Postcode);
}

AddressLines ScottishItemAddress(const QString& Item) {
    // Meant for Scottish items only: a text without "|" would land whole in UPRN. Parts that are
    // not there read as empty, since value() tolerates an index past the end.
    const QStringList parts = Item.split(u'|');
    AddressLines address;
    address.UPRN = parts.value(0);
    QString fields = parts.value(1);
    const qsizetype caret = fields.indexOf(u'^');
    // Drops the display part, whose commas could not be split reliably, since a line may hold a
    // comma itself.
    fields = caret < 0 ? QString() : fields.mid(caret + 1);
    const QStringList lines = fields.split(u'¬');
    address.Line1 = lines.value(0);
    address.Line2 = lines.value(1);
    address.Line3 = lines.value(2);
    address.PostTown = lines.value(3);
    address.Postcode = lines.value(4);
    return address;
}

QString AddressItemDisplayText(const QString& Item) {
    QString text = Item;
    // With the bar's prefix gone, cutting at the caret also drops the closing "|", so the item
    // "12|1 High St^1 High St|" shows "1 High St". An item with neither mark is shown unchanged.
    if (const qsizetype bar = text.indexOf(u'|'); bar >= 0)
        text.remove(0, bar + 1);
    if (const qsizetype caret = text.indexOf(u'^'); caret >= 0)
        text.truncate(caret);
    return text;
}

AddressIdResult FindAddressTempId(const QString& StoredReply, const QString& Item) {
    AddressIdResult result;
    // Reads the tree directly instead of through ReadReply, because the fixed message below
    // replaces the reader's details. The ok test must stay first, as the Property-List test
    // dereferences Tree.
    const XmlReadResult read = ReadXmlElementTree(StoredReply.toUtf8());
    if (!read.ok() || read.Tree->documentElement().firstChild(u"Property-List") == nullptr) {
        result.Error = QStringLiteral("Error in GetAddressIdFromXML, Cannot find the Address ID");
        return result;
    }
    // The comparison is exact, so Item has to be the text as listed, not a trimmed or edited one;
    // among equal address lines the first wins.
    for (const XmlElement* property = FirstProperty(*read.Tree); property != nullptr;
         property = property->nextSibling(u"Property"))
        if (property->childText(u"addressLine") == Item) {
            result.Id = property->childText(u"tempId");
            return result;
        }
    result.Error = QStringLiteral("Error in GetAddressIdFromXML, did not find tempID");
    return result;
}

AddressDetailResult ReadAddressDetail(const QByteArray& Reply) {
    AddressDetailResult result;
    const XmlReadResult read = ReadReply(Reply);
    if (!read.ok()) {
        result.Error = read.Error;
        return result;
    }
    const XmlElement& root = read.Tree->documentElement();
    // A missing element leaves its field empty without setting Error, so a well-formed reply of
    // another kind gives an empty address.
    result.Address.Line1 = root.childText(u"addressLine1");
    result.Address.Line2 = root.childText(u"addressLine2");
    result.Address.Line3 = root.childText(u"addressLine3");
    result.Address.PostTown = root.childText(u"postTown");
    result.Address.Postcode = root.childText(u"postCode");
    result.Address.UPRN = root.childText(u"UPRN");
    return result;
}

QString TGenerateUPRN::GenerateNewAddressUPRN() {
    QRandomGenerator* random = QRandomGenerator::global();
    // The upper bound is exclusive. Zero padding keeps the length fixed and the pairs distinct: 42
    // and 123456 give "NPRN-000042123456". Uniqueness rests on chance alone, as nothing is
    // compared with earlier references.
    const int first = random->bounded(1, 999999);
    const int second = random->bounded(1, 999999);
    return QStringLiteral("NPRN-%1%2")
        .arg(first, 6, 10, QLatin1Char('0'))
        .arg(second, 6, 10, QLatin1Char('0'));
}
