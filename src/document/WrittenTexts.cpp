#include "document/WrittenTexts.h"

namespace document {

WrittenTexts& writtenTexts() {
    static WrittenTexts texts;
    return texts;
}

}  // namespace document
