#pragma once

#include "core/TSingleton.h"
#include "uvalue/TUvalueSingle.h"

// Base of the main window and of the larger dialogs. Each such window holds a
// reference to the U-value singleton for its whole life, so the shared U-value
// state (fonts, products, categories, fastener corrections) is created with
// the first of them and lives until the last is destroyed.
//
// FormBase is the Qt window class the form is built on (QMainWindow, QDialog
// or QWidget). The reference is taken before the derived form's constructor
// runs and given back after its destructor has run.
template <class FormBase> class TfrmKivoBase : public FormBase {
public:
    using FormBase::FormBase;

    TUvalueSingle* UvalueSingle() const { return FUvalueSingle.get(); }

private:
    SingletonRef<TUvalueSingle> FUvalueSingle;
};
