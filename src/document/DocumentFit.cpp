/*
 * Maps each DocumentFit verdict to its fixed name for benchmarks and test output. A value outside
 * the four enumerators prints as "unknown".
 */
#include "document/DocumentFit.h"

#include <ostream>

namespace document {

const char* documentFitName(DocumentFit fit) {
    switch (fit) {
        case DocumentFit::Fits:
            return "fits";
        case DocumentFit::TooDeep:
            return "too deep";
        case DocumentFit::TooSlow:
            return "too slow";
        case DocumentFit::Unreadable:
            return "unreadable";
    }
    return "unknown";
}

void PrintTo(DocumentFit fit, std::ostream* os) { *os << documentFitName(fit); }

}  // namespace document
