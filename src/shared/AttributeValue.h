#pragma once

#include <QString>

// A value as it follows "=" in a tag the dialogs write. Their values go in bare; one that holds a
// character which would end a bare value early or make the parser stumble (white space, a quote,
// "=", "<", ">", "`") goes in double quotes, with a double quote inside written as &quot;.
QString AttributeValue(const QString& value);

// The value written by AttributeValue back as it was: quotes removed and &quot; decoded when it
// is quoted, the text unchanged when it is bare.
QString ReadAttributeValue(const QString& written);
