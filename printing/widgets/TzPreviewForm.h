#pragma once

#include "printing/sapreport/ReportRunner.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;
class QWidget;

// The modal print preview of every report the main window prints: one A4 page at a time drawn
// through the report page entry into an image at the screen's resolution, shown across the
// window's width, paged with the two page buttons and scrolled with the bar on the right. It ends
// with print (Accepted) or cancel (Rejected); the caller then prints through the report runner,
// which lays the report out again on its own device, so the preview's page count is for showing
// only. The caller sets PrintPageCount before making the window: -1 to have the report laid out,
// or the known count of a report that has one. Its size and place are kept in the settings file
// (not when running as the automation object).
class TzPreviewForm final : public QDialog {
public:
    explicit TzPreviewForm(QWidget* parent = nullptr);
    ~TzPreviewForm() override;

    // Set by the caller before showing the window.
    KivoProducts ProductToDraw = KivoProducts::id_UndefinedKivoProduct;
    TConstruction* Construction = nullptr;
    TUvalueProject* Project = nullptr;
    bool CondensationRisk = false;

    // The page image: an A4 page at the window's resolution.
    void SizePageBitmap();
    // Activation: the page image sized, the report laid out when PrintPageCount is below 0, page
    // 1 drawn, the page buttons enabled when there is more than one page.
    void activate();
    // The page buttons.
    void previousPage();
    void nextPage();

    int page() const { return m_page; }
    int pageCount() const;
    const QImage& pageImage() const { return PreBits; }
    int PpiX = 0;
    int PpiY = 0;

    QWidget* ToolBar;
    QToolButton* LeftPageSB;
    QToolButton* RightPageSB;
    QPushButton* PrintBT;
    QToolButton* CloseSB;
    QLabel* PageDisplayST;
    QScrollBar* ScrollBar1;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ReportRun run() const;
    // Draws page m_page into the page image.
    void drawPage();
    void placeControls();
    // Where the page image is shown: across the width between a 10-pixel margin and 10 pixels
    // short of the scroll bar, shifted up by the scroll bar's position.
    QRect pageRect() const;

    QImage PreBits;
    // The page count the caller set before making the window (the payback report's 3); 0: the
    // report's dry run counts the pages.
    int m_fixedPageCount = 0;
    int m_page = 1;
    bool Creating = true;
    bool m_drawing = false;
};
