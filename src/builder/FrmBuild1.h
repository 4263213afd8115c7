#pragma once

#include "builder/BuildModel.h"
#include "platform/Form.h"

namespace builder {

// The first page of the listing builder.
class FrmBuild1 : public platform::Form {
    Q_OBJECT
  public:
    FrmBuild1();

    // Page 1's answers as they stand now (the hidden lists included).
    Page1Model values() const;

    // Opens the terms editor on one of the three terms texts: 0 payment, 1 shipping location,
    // 2 who pays shipping.
    void openTermsEditor(int which);
};

}  // namespace builder
