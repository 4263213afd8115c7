#pragma once

#include <QString>

#include "support/SellersPages.h"  // the tests' folder: shared with them

using testing_support::repeatedPage;
using testing_support::sloppyPage;

// A listing page of item rows in one table, as the tab-switch benchmarks write it into the design view.
inline QString itemTablePage(qsizetype units) {
    return repeatedPage("<HTML><HEAD><TITLE>Item</TITLE></HEAD><BODY><TABLE width=\"100%\">\r\n",
                        "<TR><TD><FONT face=Arial color=#003399 size=2><B>Vintage camera</B></FONT></TD>"
                        "<TD align=right>12.50</TD></TR>\r\n",
                        "</TABLE></BODY></HTML>", units);
}
