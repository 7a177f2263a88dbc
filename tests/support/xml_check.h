// Whether a document is well-formed XML 1.0, as an XML parser would take it:
// the checks of the tests and fuzzers on every chart they make.
#pragma once

#include <string>
#include <string_view>

namespace nbl::testing {

// The first fault of the document, with its byte offset ("at byte 120: ...");
// "" when it is well-formed: an optional XML declaration, one root element,
// start and end tags that match, attributes quoted and not given twice,
// character data with no '<' and only the predefined or numeric entities,
// comments, and no character XML forbids (C0 controls but tab and line ends,
// U+FFFE, U+FFFF, bytes that are not UTF-8).
std::string xml_fault(std::string_view document);

}  // namespace nbl::testing
