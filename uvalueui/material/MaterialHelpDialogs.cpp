/*
 * Builds three fixed help windows for the layer and material editor and paints the picture one of
 * them shows. Each constructor assembles its whole dialog from texts held in the code, so nothing
 * is loaded, saved or handed back to the opener. The bridge picture is painted once into a pixmap
 * of the requested size: BridgeTypesPicture lays out two halves and DrawPanel fills each of them.
 * The text windows turn arrays of strings into labels, one per entry, in array order.
 */
#include "uvalueui/material/MaterialHelpDialogs.h"

#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The label has no parent yet; the layout it is added to gives it one, and with that an owner that
// deletes it.
QLabel* WrappedText(const QString& Text) {
    auto* label = new QLabel(Text);
    label->setWordWrap(true);
    return label;
}

// One panel of the picture: a layer of insulation crossed by bridges.
void DrawPanel(QPainter& p, const QRect& r, bool TwoDimensional) {
    const QColor insulation(250, 232, 140);
    const QColor bridge(170, 110, 60);
    const QColor block(200, 200, 200);
    const QColor mortar(120, 120, 120);
    p.setPen(Qt::black);
    if (!TwoDimensional) {
        p.fillRect(r, insulation);
        const int studs = 4;
        // Stud width and positions scale with the panel. For a panel 221 wide, w is 15 and the
        // centres fall at 44, 88, 132 and 176 from the left edge, which leaves five nearly equal
        // spaces.
        const int w = r.width() / 14;
        for (int i = 0; i < studs; ++i) {
            const int x = r.left() + (i + 1) * r.width() / (studs + 1) - w / 2;
            p.fillRect(QRect(x, r.top(), w, r.height()), bridge);
            p.drawRect(QRect(x, r.top(), w, r.height()));
        }
    } else {
        // The mortar is painted first over the whole panel and the blocks go on top, so the joints
        // are simply the strips the blocks leave uncovered.
        p.fillRect(r, mortar);
        const int bw = r.width() / 3;
        const int bh = r.height() / 4;
        const int joint = 5;
        // Rows start while their top is inside the panel. At a height of 186, bh is 46 and the
        // step 51, so rows start at 0, 51, 102 and 153, and the last one is cut off at the bottom.
        for (int row = 0; row * (bh + joint) < r.height(); ++row) {
            // Odd rows start half a block to the left to give the bond of a real wall: with bw 73
            // the offset is 36, for even rows it is 0.
            const int offset = (row % 2) * bw / 2;
            for (int x = r.left() - offset; x < r.right(); x += bw + joint) {
                QRect brick(x, r.top() + row * (bh + joint), bw, bh);
                // The shifted first block and the last block or row reach past the panel. Without
                // the clip they would paint over the margin and the captions.
                brick = brick.intersected(r);
                p.fillRect(brick, block);
                p.drawRect(brick);
            }
        }
    }
    // With a one pixel pen, drawRect covers one pixel more than the rectangle's width and height,
    // so the frame is drawn on a rectangle one smaller to stay within r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace

// Splits the size into two equal halves, each with a bold title, a panel and a caption below it.
// The margins are fixed pixels, so a very small size leaves no room for the panels.
QPixmap TThermalBridgeDlg::BridgeTypesPicture(const QSize& Size) {
    QPixmap picture(Size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    const int half = Size.width() / 2;
    const int titleHeight = 24;
    // The 40 pixels taken off the height leave room for the gap under the title and for the
    // caption. At a height of 250 the panel runs from 32 to 217 and the caption from 221 to 245.
    const QRect left(12, titleHeight + 8, half - 24, Size.height() - titleHeight - 40);
    const QRect right(half + 12, titleHeight + 8, half - 24, Size.height() - titleHeight - 40);
    DrawPanel(p, left, false);
    DrawPanel(p, right, true);
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 4, half, titleHeight), Qt::AlignCenter, QStringLiteral("1 dimensional"));
    p.drawText(QRect(half, 4, half, titleHeight), Qt::AlignCenter, QStringLiteral("2 dimensional"));
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRect(0, left.bottom() + 4, half, 24), Qt::AlignCenter,
               QStringLiteral("eg timber studs"));
    p.drawText(QRect(half, right.bottom() + 4, half, 24), Qt::AlignCenter,
               QStringLiteral("eg mortar joints in blockwork"));
    return picture;
}

TThermalBridgeDlg::TThermalBridgeDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TThermalBridgeDlg"));
    setWindowTitle(QStringLiteral("Thermal Bridge Types"));
    // Set before the dialog is first shown, because Qt hides a visible window when its flags
    // change.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* picture = NamedLabel(QString(), QStringLiteral("BridgeTypesImage"));
    picture->setPixmap(BridgeTypesPicture(QSize(490, 250)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseBtn"));
    // A Close button has the reject role, so the box reports it through rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

TGapHelpDlg::TGapHelpDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TGapHelpDlg"));
    setWindowTitle(QStringLiteral("Air Gap Correction"));
    auto* layout = new QVBoxLayout(this);
    const char* levels[] = {"Level 0", "Level 1", "Level 2"};
    // Paired with levels by position: texts[i] explains levels[i], and the loop below counts to
    // three, so both arrays must change together with it.
    const QString texts[] = {
        QStringLiteral(
            "Insulation installed so no air circulation is possible on its warm side and "
            "there are no air gaps penetrating the entire insulation layer, delta U\" = "
            "0."),
        QStringLiteral(
            "Insulation installed so no air circulation is possible on its warm side; "
            "air gaps may penetrating the insulation layer, delta U\" = 0.01 W/m\u00b2K."),
        QStringLiteral("Insulation installed so air circulation IS possible on its warm side; air "
                       "gaps may penetrating the insulation layer, delta U\" = 0.04 W/m\u00b2K."),
    };
    for (int i = 0; i < 3; ++i) {
        auto* heading = new QLabel(QString::fromLatin1(levels[i]));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        layout->addWidget(heading);
        layout->addWidget(WrappedText(texts[i]));
    }
    setMinimumWidth(460);
    layout->addWidget(OkCancelButtons(this));
}

TMechFastersHelpDlg::TMechFastersHelpDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TMechFastersHelpDlg"));
    setWindowTitle(QStringLiteral("Correction for mechanical fasteners"));
    auto* layout = new QVBoxLayout(this);
    const char* texts[] = {
        "This procedure does not apply when both ends of the fastener are in contact with metal "
        "sheets",
        "No correction shall be applied in the following cases:",
        "- wall ties across an empty cavity;",
        "- wall ties between a masonry leaf and timber studs;",
        "- when the thermal conductivity of the fastener, or part of it, is less than 1 W/mK.",
        "Enter zero for all values in these cases.",
        "Alpha applies to BS 6946 prior to 2007 and is 6 for wall ties between masonry leaves and "
        "5 "
        "for roof fixings. Post 2007, alpha is 0.8.",
        "Typically thermal conductivities are 17 W/mK for stainless steel and 50 W/mK for "
        "galvanized wall ties.",
    };
    // Each array entry becomes its own paragraph. Neighbouring literals without a comma between
    // them join into one entry, so the alpha text, although split over three literals, is one
    // label.
    for (const char* text : texts)
        layout->addWidget(WrappedText(QString::fromUtf8(text)));
    // Takes up spare height, so the paragraphs stay together at the top when the window is
    // enlarged.
    layout->addStretch();
    setMinimumWidth(460);
    layout->addWidget(OkCancelButtons(this, false));
}
