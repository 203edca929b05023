#pragma once

namespace print {

class PagePrinter;

// The print job's module, loaded on the first print (or the first question
// about the default printer's paper) and kept until the program ends: CUPS with its libraries
// (GnuTLS, Kerberos, Avahi) would otherwise be loaded at start, only to be ready for "Drucken". The
// module is found beside the program's own libraries (its run path). Throws PrinterError when the
// module cannot be loaded.
PagePrinter& LoadedPagePrinter();

} // namespace print
