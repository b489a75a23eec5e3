#pragma once

#include "printing/sapreport/SapReportTypes.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QScrollArea;
class QTabBar;
class QToolButton;
class TConstruction;

// The new vertical position of the section preview after a scrolling key: Page Up and Page Down
// move 32 pixels, Up and Down 8, never past 0 or Range; none for any other key.
std::optional<int> ScrolledPosition(int Key, int Position, int Range);

// The section preview beside the main window: one group of sections of the selected calculation
// (the tab index is the section group of the page routine) drawn as one tall image, 900 pixels
// wide and as tall as the vertical range the main window sets. The main window creates it once,
// sets the product and the tab texts, and after every recalculation calls redraw(). With "Copy
// to Excel" ticked every drawing also writes the drawn worksheet rows into a new workbook, which
// is opened when it is finished; the file is asked for when the box is ticked.
class TzCheckPreviewForm final : public QWidget {
public:
    explicit TzCheckPreviewForm(QWidget* parent = nullptr);

    KivoProducts ProductToDisplay = KivoProducts::id_UndefinedKivoProduct;
    TConstruction* Construction = nullptr;
    bool CondensationRisk = false;
    int PpiX = 0;
    int PpiY = 0;

    // The tabs' texts, in the order of the section groups; the first selected.
    void setTabs(const QStringList& Texts);
    // The image's height, pixels (the main window's 16000 or 5000).
    void setVerticalRange(int Pixels);
    int verticalRange() const { return m_range; }
    void SetScreenResolution();
    // The redraw entry: the screen's resolution, the group of the selected tab drawn.
    void redraw();
    // A tab change: the caption the tab's text, the image scrolled to the top, the group drawn.
    void tabSetChange(int Index);
    // The vertical scroll position of the image.
    int scrollPosition() const;
    void setScrollPosition(int Position);
    // The workbook the rows are copied into while "Copy to Excel" is ticked.
    const QString& excelFileName() const { return m_excelFile; }
    const QImage& image() const { return m_image; }

    QWidget* ButtonPanel;
    QToolButton* SpeedButton1;
    QCheckBox* CopyToExcelCB;
    QTabBar* TabSet;
    QScrollArea* PreviewScrollBox;
    QLabel* PreviewImage;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawGroup();
    void copyToExcelClicked(bool Checked);

    QImage m_image;
    QString m_excelFile;
    int m_range = 5000;
    bool m_creating = true;
    bool m_drawing = false;
};
