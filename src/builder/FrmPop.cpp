/*
 * Holds the section menus of a generated listing page on a menu bar and turns a click on an item
 * into a selection in the main window's page surface. The constructor builds the menus, then pairs
 * ten actions with their handlers in one table and connects them in a loop. Each handler passes
 * one fixed section marker pair to selectInSource. The cell, list and body menus share the same
 * three captions and differ only in the markers they select.
 */
#include "builder/FrmPop.h"

#include <QMenuBar>

#include "platform/Events.h"
#include "shared/PageSurface.h"

namespace builder {

namespace {
// Every handler ends here; the page surface does the selecting.
void selectInSource(const shared::SectionMarkerPair& pair) { shared::page().selectSection(pair); }

// Shared by three menus, so that their captions always match.
const QString kPayment = QStringLiteral("For payment I do accept:");
const QString kLocations = QStringLiteral("For locations of shipping I do accpet:");
const QString kShipping = QStringLiteral("Who pays for shipping?");
}  // namespace

FrmPop::FrmPop() {
    setCaption("Popup");
    QMenuBar* bar = menuBar();
    mupaymentitem = bar->addMenu("Paymentitem");
    muremove = mupaymentitem->addAction("Remove");
    muSremove = bar->addMenu("Shippingitem");
    muremove2 = muSremove->addAction("Remove");

    mucell = bar->addMenu("CellPopUp");
    muDesc = mucell->addAction("Description:");
    mupayment = mucell->addAction(kPayment);
    muloc = mucell->addAction(kLocations);
    mushipping = mucell->addAction(kShipping);

    mulistpopup = bar->addMenu("ListPopUp");
    mulistpayment = mulistpopup->addAction(kPayment);
    mulistlocation = mulistpopup->addAction(kLocations);
    mulistwhoshipping = mulistpopup->addAction(kShipping);

    mubody = bar->addMenu("BodyPopUp");
    mubodypayment = mubody->addAction(kPayment);
    mubodyloca = mubody->addAction(kLocations);
    mubodywho = mubody->addAction(kShipping);

    // Each action paired with the member handler that its click calls.
    const std::pair<QAction*, void (FrmPop::*)()> items[] = {
        {muDesc, &FrmPop::muDesc_Click},
        {mupayment, &FrmPop::mupayment_Click},
        {muloc, &FrmPop::muloc_Click},
        {mushipping, &FrmPop::mushipping_Click},
        {mulistpayment, &FrmPop::mulistpayment_Click},
        {mulistlocation, &FrmPop::mulistlocation_Click},
        {mulistwhoshipping, &FrmPop::mulistwhoshipping_Click},
        {mubodypayment, &FrmPop::mubodypayment_Click},
        {mubodyloca, &FrmPop::mubodyloca_Click},
        {mubodywho, &FrmPop::mubodywho_Click},
    };
    for (const auto& [action, handler] : items)
        platform::events::onClick(action, this, [this, handler = handler] { (this->*handler)(); });

    setTwipsSize(4770, 315);
}

// Cell items select cell sections, list items list sections and body items body sections.
void FrmPop::muDesc_Click() { selectInSource(shared::sections::DescriptionCell); }
void FrmPop::mupayment_Click() { selectInSource(shared::sections::PaymentCell); }
void FrmPop::muloc_Click() { selectInSource(shared::sections::LocationsCell); }
void FrmPop::mushipping_Click() { selectInSource(shared::sections::ShippingCell); }
void FrmPop::mulistpayment_Click() { selectInSource(shared::sections::PaymentList); }
void FrmPop::mulistlocation_Click() { selectInSource(shared::sections::LocationsList); }
void FrmPop::mulistwhoshipping_Click() { selectInSource(shared::sections::ShippingList); }
void FrmPop::mubodypayment_Click() { selectInSource(shared::sections::PaymentBody); }
void FrmPop::mubodyloca_Click() { selectInSource(shared::sections::LocationsBody); }
void FrmPop::mubodywho_Click() { selectInSource(shared::sections::ShippingBody); }

}  // namespace builder
