/*
 * Reads a text box's raw document text and turns its Unicode paragraph and line separators into CR
 * LF.
 */
#include "platform/BoxText.h"

#include <QTextDocument>
#include <QTextEdit>

namespace platform {

QString boxText(const QTextEdit* box) {
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

}  // namespace platform
