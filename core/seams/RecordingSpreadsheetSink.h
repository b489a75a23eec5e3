#pragma once

#include "core/seams/SpreadsheetSink.h"

#include <QMap>

// A spreadsheet sink that keeps the cells in memory, for tests.
class RecordingSpreadsheetSink final : public SpreadsheetSink {
public:
    struct Cell {
        QString Text;
        bool IsNumber = false;
        double Number = 0;
    };

    bool finish() override {
        m_finished = true;
        return true;
    }
    bool finished() const { return m_finished; }

    // The cells by address ("A1", "K12", ...).
    const QMap<QString, Cell>& cells() const { return m_cells; }
    // The text of the cell; empty when it was never written.
    QString text(const QString& Address) const { return m_cells.value(Address).Text; }
    // The highest row written; 0 when none.
    int lastRow() const { return m_lastRow; }

protected:
    void putText(int Column, int Row, const QString& Text) override {
        store(Column, Row, {Text, false, 0});
    }
    void putNumber(int Column, int Row, double Value, const QString& Text) override {
        store(Column, Row, {Text, true, Value});
    }

private:
    void store(int Column, int Row, const Cell& cell);

    QMap<QString, Cell> m_cells;
    int m_lastRow = 0;
    bool m_finished = false;
};
