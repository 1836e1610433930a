/*
 * Checks that the message texts follow the locale, and that user messages go to the innermost
 * recorder alive. Both rest on global state, changed by SetLanguage and by the recorders' scopes.
 */
#include "support/recording_notifier.h"
#include "support/scratch.h"
#include "ui/messages/catalogue.h"

#include <gmock/gmock.h>

namespace zembrolin {
namespace {

TEST(Catalogue, IsFrenchForFrenchLocalesAndGermanForAllOthers)
{
    for (const auto& [locale, yes] : {std::pair{"fr_CH.UTF-8", "Oui"},
                                      {"de_CH", "Ja"},
                                      {"fr", "Oui"},
                                      {"en_US", "Ja"},
                                      {"fur_IT", "Ja"},
                                      {"C", "Ja"}}) {
        // Must come before SelectLanguage, whose choice depends on it.
        const TScopedVariable all("LC_ALL", locale);
        SetLanguage(SelectLanguage());
        EXPECT_EQ(MsgYes, yes) << locale;
    }
    SetLanguage(LangEnglish);
    EXPECT_EQ(MsgYes, "Yes");
    SetLanguage(TLanguage{3});
    EXPECT_EQ(MsgYes, "Ja");
}

TEST(Notifier, TheInnermostScopeServesAndAnEmptyErrorStillSaysSomething)
{
    TRecordingNotifier outer;
    {
        TRecordingNotifier inner;
        ShowMessage("inner");
    }
    ShowErrorMessage("", 0);
    // The inner recorder's event is absent here. A German word replaces the empty text, so German
    // must be the current language.
    EXPECT_THAT(outer.Events, testing::ElementsAre("beep", "error: Fehler"));
}

} // namespace
} // namespace zembrolin
