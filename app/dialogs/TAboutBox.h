#pragma once

#include "core/TSingleton.h"
#include "core/support/TKivoSingle.h"
#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalueui/TfrmKivoBase.h"

class QLabel;
class QPushButton;

// "About": the product's title as a shadowed heading (three labels on top of each other), the
// version line, the web button (the maker's site in the browser) and OK. Holds the shared
// program-data folder's singleton for its life.
class TAboutBox final : public TfrmKivoBase<CalvixDialog> {
public:
    explicit TAboutBox(QWidget* Parent = nullptr);

    // The version line: "Version %s Build %s, SAP Version %s, %s, %s & %s" with the program's
    // version, build and SAP versions (the label's "&&" shows one "&").
    static QString VersionText();

    // The show handler: ProductName from the product title, the version line, the three heading
    // labels from ProductName.
    void FormShow();
    // The web button.
    void WebButtonClick();

    QLabel* ProductName = nullptr;
    QLabel* ProductNameBlack = nullptr;
    QLabel* ProductNameWhite = nullptr;
    QLabel* ProductNameGray = nullptr;
    QLabel* Version = nullptr;
    QPushButton* WebBtn = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    SingletonRef<TKivoSingle> m_kivoSingle;
};
