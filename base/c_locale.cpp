/*
 * Provides one shared "C" locale, made on first call; should that fail, callers get the global
 * locale.
 */
#include "base/internal/c_locale.h"

namespace {

struct eCLocaleHolder {
    locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    ~eCLocaleHolder()
    {
        if (locale)
            freelocale(locale);
    }
};

} // namespace

locale_t CLocale()
{
    static const eCLocaleHolder holder;
    return holder.locale ? holder.locale : LC_GLOBAL_LOCALE;
}
