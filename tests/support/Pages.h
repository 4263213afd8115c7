#pragma once

// Pages the tests share.
namespace testing_support {

// A page with what the program's pages carry: marker comments, misnested and unclosed tags, tables
// without TBODY, raw text, entities, foreign content and white space in every place.
inline constexpr char kVariedPage[] =
    "<!-- layout marker -->\r\n"
    "<HTML>\r\n<HEAD>\r\n<TITLE>Sale &amp; more</TITLE>\r\n"
    "<META http-equiv=Content-Type content=\"text/html; charset=utf-8\">\r\n"
    "<META name=GENERATOR content=\"Someone Else 2.0\">\r\n"
    "<STYLE>\r\nbody { font: 10pt Arial }\r\n</STYLE>\r\n<!-- head note -->\r\n</HEAD>\r\n"
    "<BODY bgColor=#ffffff leftMargin=0 onload=\"init('a')\" title='say \"hi\"'>\r\n"
    "<!-- body-buildvorlet0 -->\r\n"
    "<TABLE borderColor=#000000 height=0% cellSpacing=0 cellPadding=4 width=100% align=left>\r\n"
    "<TR>\r\n<TD align=middle bgColor=#eeeeee colSpan=2><BR>\r\n<!-- Body-title -->\r\n"
    "<FONT face=\"Times New Roman\" color=#ff0000 size=3>\r\nA title with &nbsp;non-breaking &lt;text&gt;\r\n"
    "</FONT>\r\n<!-- Body-title2 -->\r\n<BR><BR><!-- Body-line --><HR width=75% color=#000000>\r\n"
    "<B><FONT face=Arial>bold <I>both</B> italic</I></FONT>\r\n"
    "<UL>\r\n<LI>one\r\n<LI>two</FONT></LI></UL>\r\n"
    "<P>para<P>another<DIV>block</DIV>\r\n"
    "<PRE>\r\n\r\n  keep   spaces\r\n</PRE>\r\n"
    "<SCRIPT language=javascript>\r\nif (a < b && b > c) document.write('<b>x</b>');\r\n</SCRIPT>\r\n"
    "<TEXTAREA rows=2>&lt;tag&gt; &amp;amp;</TEXTAREA>\r\n"
    "<svg width=10 viewBox=\"0 0 1 1\"><circle r=1 /></svg>\r\n"
    "<A href=\"http://example.com/item?id=1&amp;x=2\" target=_blank>link</A>\r\n"
    "<IMG src=\"http://example.com/p 1.jpg\" border=0 alt=''>\r\n"
    "</TD></TR></TABLE>\r\n<TABLE><DIV>fostered</DIV><TR><TD>cell</TD></TR></TABLE>\r\n"
    "<!-- Body-end -->\r\n</BODY>\r\n<!-- after body -->\r\n</HTML>\r\n";

}  // namespace testing_support
