// Which character set the user's locale names, as the environment gives
// it; the program's own locale is never changed.
#pragma once

// Whether the locale's character set is UTF-8: the first of LC_ALL,
// LC_CTYPE and LANG that is set and not empty (the order in which the C
// library takes them) names one as "UTF-8" or "utf8", in any case, after
// its '.'. No name at all is the C locale, which is not UTF-8. The name is
// read rather than the locale loaded, so that a UTF-8 locale that is not
// installed on this host counts as what the user's terminal speaks.
bool LocaleIsUtf8();
