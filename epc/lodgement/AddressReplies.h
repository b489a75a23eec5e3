#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The address look-up's readers of the web service's replies, and the pseudo-UPRN of a new
// address: no network and no widgets, so the UPRN address dialog only shows what they give.

// The stored form of an address-list reply: every "&" written "&amp;" (also one that already
// begins an entity), so an address with a bare "&" reads.
QString EscapeAmpersands(const QString& Reply);

// The items of an address list (stored form). England and Wales: the "addressLine" of every
// "Property" of the document element's "Property-List" whose "tempId" does not contain "RRN-"
// (one without "tempId" is listed). Scotland: "UPRN|display^fields|" per Property, the display
// part the address lines, post town and postcode joined by ", ", the field part the same five
// joined by "¬" (ScottishListItem). A missing element reads as empty; a reply that is not
// well-formed XML gives no items and Error.
struct AddressListResult {
    QStringList Items;
    QString Error;
};
AddressListResult ReadAddressList(const QString& StoredReply, bool Scotland);

// One address: four lines (line 4 the post town), the postcode and the UPRN.
struct AddressLines {
    QString Line1;
    QString Line2;
    QString Line3;
    QString PostTown;
    QString Postcode;
    QString UPRN;
    bool operator==(const AddressLines&) const = default;
};

// The Scottish list item of an address.
QString ScottishListItem(const AddressLines& Address);
// The address of a Scottish list item: the UPRN its first "|" field, the lines the "¬" fields
// after the first "^" of its second "|" field.
AddressLines ScottishItemAddress(const QString& Item);

// The text a list item shows: without everything up to and including its first "|" (when it
// has one) and without everything from its first "^" on.
QString AddressItemDisplayText(const QString& Item);

// The service's identifier ("tempId") of the first Property of the stored address list whose
// "addressLine" equals Item. Error "Error in GetAddressIdFromXML, Cannot find the Address ID"
// when the list has no "Property-List" (or does not read), "Error in GetAddressIdFromXML, did
// not find tempID" when no entry matches; the identifier is then empty.
struct AddressIdResult {
    QString Id;
    QString Error;
};
AddressIdResult FindAddressTempId(const QString& StoredReply, const QString& Item);

// An address-details reply (England and Wales): the document element's "addressLine1" to
// "addressLine3", "postTown", "postCode" and "UPRN". Error when it is not well-formed XML.
struct AddressDetailResult {
    AddressLines Address;
    QString Error;
};
AddressDetailResult ReadAddressDetail(const QByteArray& Reply);

// Makes the reference of an address the service does not know yet.
class TGenerateUPRN {
public:
    // "NPRN-" and twelve digits: two numbers drawn from 1 to 999998, six digits each.
    static QString GenerateNewAddressUPRN();
};
