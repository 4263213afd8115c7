#pragma once

#include "builder/BuildModel.h"
#include "platform/Form.h"

namespace builder {

// The second page of the listing builder.
class FrmBuild2 : public platform::Form {
    Q_OBJECT
  public:
    FrmBuild2();

    // Page 2's choices as they stand now.
    Page2Model values() const;
    // Both pages' answers: page 1 is asked through the registry (created, hidden, when not loaded).
    BuildModel model() const;

    // Builds the page anew from model(); every trigger that changes the page calls it.
    void rebuildPage();
};

}  // namespace builder
