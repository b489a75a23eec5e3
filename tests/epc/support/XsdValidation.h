#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Validation of lodgement documents against the register schemas staged under the shared data
// folder (epc-schemas/: the register's entry XSD of each schema name, and its sample documents),
// with xmllint. Tests that use it skip when the folder or xmllint is absent.

// The staged schemas folder; empty when it is absent.
QString EpcSchemasFolder();
// True when xmllint can be run.
bool XmllintAvailable();
// Skips the current test (GTEST_SKIP in the caller) unless the folder and xmllint are there;
// gives the reason to skip, empty when the test can run.
QString XsdSkipReason();

// The entry XSD of a schema name ("SAP-Schema-17.1"), relative to the folder, from the
// register's map api/schemas/data/orchestrate.json; empty when it names none.
QString EntryXsdOf(const QString& SchemaName);
// The root element a document for that entry XSD has: its targetNamespace (empty for none) and
// the report's element name.
struct XsdRoot {
    QString Namespace;
    QString LocalName;
};
XsdRoot ExpectedRootOf(const QString& EntryXsd);

// The outcome of one validation: xmllint's exit status decides (its namespace warnings about
// the older schemas' relative URIs are no failure), and the document's root.
struct XsdValidation {
    bool Valid = false;
    QString Output;
    QString RootNamespace;
    QString RootLocalName;
};
// The schema errors of a validation, one per element xmllint names: its local name and the
// message.
struct XsdError {
    QString Element;
    QString Message;
};
QList<XsdError> SchemaErrors(const XsdValidation& Validation);

// The schema errors of a validation against a list of the differences a test expects (each the
// start of "element: message"): the errors no entry lists, and the entries met, each once.
struct ListedSchemaErrors {
    QStringList Unlisted;
    QStringList Listed;
};
ListedSchemaErrors MatchSchemaErrors(const XsdValidation& Validation, const QStringList& Expected);

// Validates Document (given to xmllint on its standard input) against EntryXsd, a path
// relative to the folder.
XsdValidation ValidateAgainstXsd(const QByteArray& Document, const QString& EntryXsd);

// Success when Document validates against the entry XSD of SchemaName and its root is the
// report element in the schema's namespace (any global element of these schemas validates as a
// root, so the root is checked too).
testing::AssertionResult LodgesAs(const QByteArray& Document, const QString& SchemaName);

// The canonical form (xmllint --c14n) of a document; empty with the reason in Error when it
// does not read.
QByteArray CanonicalXml(const QByteArray& Document, QString* Error = nullptr);
