#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace builder {

// What page 1's OK checks, read from its controls.
struct NextInput {
    QString title, description;
    bool anyPaymentTicked = false;
    bool regionsOption = false;  // OptLS3
    bool anyRegionTicked = false;
    bool buyerPays = false;                  // OptPS2
    bool zipCode = false;                    // ChkZC
    QString shippingDollars, shippingCents;  // TxSH1, TxSH2
};

// The message of the first check that fails, in the fixed order; empty when all pass.
QString firstNextRefusal(const NextInput& in);

// The picture addresses that reach List3: every box's text except "" and "http://" (exact).
QStringList pictureAddresses(const std::array<QString, 6>& boxes);

// Which picture-style boxes page 2 offers for a number of addresses (index 0..3); only called
// with at least one address.
std::array<bool, 4> offeredPictureStyles(int addressCount);

}  // namespace builder
