#pragma once

#include "epc/xml/XmlElementTree.h"
#include "epc/xml/XmlFieldIo.h"
#include "tests/epc/support/XsdValidation.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// Small helpers of the lodgement document tests: reading a written document back and naming its
// elements' children, and writing one group as a document of its own.

// The document's tree; a failure of the test (and none) when it does not read.
inline std::unique_ptr<const XmlElementTree> ReadDocument(const QByteArray& Bytes) {
    XmlReadResult read = ReadXmlElementTree(Bytes);
    EXPECT_TRUE(read.ok()) << read.Error.toStdString();
    return std::move(read.Tree);
}

// The names of an element's children, in order.
inline QStringList ChildNames(const XmlElement& Element) {
    QStringList names;
    for (const XmlElement* child = Element.firstChild(); child; child = child->nextSibling())
        names << child->localName();
    return names;
}

// The first child of Element named Name (as written); throws std::runtime_error naming it when
// there is none, so that a table row's check can report it and go on.
inline const XmlElement& ChildOf(const XmlElement& Element, QStringView Name) {
    const XmlElement* child = Element.firstChild(Name);
    if (!child)
        throw std::runtime_error("no " + Name.toString().toStdString());
    return *child;
}

// The children named Name of Element, in order.
inline std::vector<const XmlElement*> ChildrenNamed(const XmlElement& Element, QStringView Name) {
    std::vector<const XmlElement*> found;
    for (const XmlElement* child = Element.firstChild(); child; child = child->nextSibling())
        if (child->localName() == Name)
            found.push_back(child);
    return found;
}

// The schema 17 document whose root Root holds what WriteChildren writes.
inline QByteArray Schema17Document(QStringView Root,
                                   const std::function<void(XmlWritingIo&)>& WriteChildren) {
    QByteArray bytes;
    XmlTextWriter writer(bytes, kSchema17Profile);
    writer.startDocument(Root, {}, {});
    XmlWritingIo io(writer);
    WriteChildren(io);
    writer.XMLCloseElement(u"", Root);
    EXPECT_TRUE(writer.finish()) << writer.error().toStdString();
    return bytes;
}

// Document is the golden file at Path byte for byte (and canonically, with xmllint); with
// CALVIX_UPDATE_GOLDENS set the golden is written afresh instead (read it before committing).
inline void ExpectGoldenDocument(const QByteArray& Document, const QString& Path) {
    QFile file(Path);
    if (qEnvironmentVariableIsSet("CALVIX_UPDATE_GOLDENS")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << Path.toStdString();
        file.write(Document);
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Path.toStdString();
    const QByteArray golden = file.readAll();
    EXPECT_EQ(Document.toStdString(), golden.toStdString());
    if (XmllintAvailable()) {
        EXPECT_EQ(CanonicalXml(Document), CanonicalXml(golden));
    }
}
