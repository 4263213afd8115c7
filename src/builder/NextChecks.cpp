/*
 * Checks page 1's answers in a fixed order and returns the first refusal message. Also collects
 * the picture addresses that are not blank, and picks which picture styles page 2 offers for a
 * given number of addresses.
 */
#include "builder/NextChecks.h"

namespace builder {

QString firstNextRefusal(const NextInput& in) {
    if (in.title.isEmpty()) return "Please enter what item you sell ?";
    if (in.description.isEmpty()) return "Please enter Description:";
    if (!in.anyPaymentTicked) return "Please enter What methods of payment do you accept ?";
    // Region ticks are only demanded when the regions option is chosen.
    if (in.regionsOption && !in.anyRegionTicked)
        return "Please check ship to the United States and the following regions: (Check all that apply)";
    // The texts are compared, not the amounts.
    if (in.buyerPays && !in.zipCode && in.shippingDollars == "0" && in.shippingCents == "00")
        return "Please enter Shipping and Handling costs:";
    return {};
}

QStringList pictureAddresses(const std::array<QString, 6>& boxes) {
    QStringList addresses;
    for (const QString& text : boxes)
        if (!text.isEmpty() && text != "http://") addresses.append(text);
    return addresses;
}

std::array<bool, 4> offeredPictureStyles(int addressCount) {
    // Exactly one address offers all four styles; any other count, such as 2, offers only indices
    // 1 and 3.
    if (addressCount == 1) return {true, true, true, true};
    return {false, true, false, true};
}

}  // namespace builder
