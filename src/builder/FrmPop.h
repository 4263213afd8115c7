#pragma once

#include <QAction>
#include <QMenu>

#include "platform/Form.h"

namespace builder {

// Holds the section menus of a generated listing page; never shown. Each item selects its section
// in the main window's source box. Only the cell menu is ever popped up (by the main window's
// Cell button).
class FrmPop : public platform::Form {
    Q_OBJECT
  public:
    FrmPop();

    QMenu* mupaymentitem;  // "Paymentitem"
    QAction* muremove;
    QMenu* muSremove;  // "Shippingitem"
    QAction* muremove2;
    QMenu* mucell;  // "CellPopUp"
    QAction *muDesc, *mupayment, *muloc, *mushipping;
    QMenu* mulistpopup;  // "ListPopUp"
    QAction *mulistpayment, *mulistlocation, *mulistwhoshipping;
    QMenu* mubody;  // "BodyPopUp"
    QAction *mubodypayment, *mubodyloca, *mubodywho;

    void muDesc_Click();
    void mupayment_Click();
    void muloc_Click();
    void mushipping_Click();
    void mulistpayment_Click();
    void mulistlocation_Click();
    void mulistwhoshipping_Click();
    void mubodypayment_Click();
    void mubodyloca_Click();
    void mubodywho_Click();
};

}  // namespace builder
