#include "engine/text/Typefaces.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <map>
#include <string_view>
#include <utility>

namespace engine {

namespace {

constexpr const char* kDefaultFontFile = "ui.ttf";
constexpr const char* kFallbackFamily = "Noto Sans";

bool isFontFile(const std::string& font) {
    const std::string extension = path::extension(font);
    return extension == ".ttf" || extension == ".otf";
}

/// Fontconfig reads only real files, while an asset may be renamed or enciphered: it gets one that lives in memory.
/// Null when the bytes are no font.
FcPattern* installFont(const std::string& bytes) {
    const int descriptor = memfd_create("font", MFD_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    const auto installedCount = [] {
        const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
        return fonts ? fonts->nfont : 0;
    };
    const int countBefore = installedCount();
    const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
    if (write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes))
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str()));
    if (installedCount() > countBefore)
        return FcConfigGetFonts(nullptr, FcSetApplication)->fonts[countBefore];
    close(descriptor);
    return nullptr;
}

PangoFontDescription* describeFile(const std::string& file) {
    const auto bytes = files().readRequired(file);
    FcPattern* pattern = bytes ? installFont(*bytes) : nullptr;
    if (!pattern) {
        if (bytes)
            logError("the font %s is damaged", file.c_str());
        return pango_font_description_from_string(kFallbackFamily);
    }
    // A family name of its own keeps an installed font of the same family from being chosen instead.
    static int count = 0;
    const std::string family = "Asset Font " + std::to_string(++count);
    FcPatternDel(pattern, FC_FAMILY);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_context_get_font_map(shapingContext())));
    return pango_fc_font_description_from_pattern(pattern, FALSE);
}

PangoFontDescription* describe(const std::string& font) {
    PangoFontDescription* description =
        isFontFile(font) ? describeFile(font) : pango_font_description_from_string(font.c_str());
    const char* family = pango_font_description_get_family(description);
    const std::string families = (family ? family + std::string(",") : "") + kFallbackFamily;
    pango_font_description_set_family(description, families.c_str());
    pango_font_description_set_absolute_size(description, kShapingSize * PANGO_SCALE);
    return description;
}

PangoContext* createContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

} // namespace

PangoContext* shapingContext() {
    static PangoContext* const context = createContext();
    return context;
}

const PangoFontDescription* typeface(const std::string& font) {
    if (font.empty())
        return typeface(files().exists(kDefaultFontFile) ? kDefaultFontFile : kFallbackFamily);

    static auto* const known = new std::map<std::string, PangoFontDescription*>;
    const std::string path = isFontFile(font) ? files().fullPath(font) : std::string();
    PangoFontDescription*& description = (*known)[path.empty() ? font : path];
    if (!description)
        description = describe(font);
    return description;
}

} // namespace engine

// The text library looks fonts up on threads of its own, made through GLib, which ends the process with a trap when
// one cannot be made: under a limit on threads the game died in the middle of a frame, with the values of that frame
// unsaved. This definition comes before GLib's for the libraries that the engine loads. A font look-up whose thread
// cannot be made runs at once on the caller's thread, which would only have waited for it. The thread that reads the
// fonts cannot be run so, since it and its caller would wait on each other: then the game keeps what it has and ends
// with one line. The text library is used on the main thread only; a thread that anything else asks for fails as it
// would with GLib's own definition.
extern "C" __attribute__((visibility("default"))) GThread* g_thread_new(const gchar* name, GThreadFunc work,
                                                                        gpointer data) {
    constexpr std::string_view kTextLibraryThreads = "[pango] ";
    constexpr std::string_view kFontLookUps = "[pango] FcFontSet";
    GError* error = nullptr;
    if (GThread* thread = g_thread_try_new(name, work, data, &error))
        return thread;
    const std::string what = std::string(name ? name : "") + " (" + error->message + ")";
    g_error_free(error);
    if (!std::string_view(what).starts_with(kFontLookUps)) {
        if (std::string_view(what).starts_with(kTextLibraryThreads) && engine::platform().endAfterSaving)
            engine::platform().endAfterSaving("no thread could be made for " + what);
        g_error("creating thread %s", what.c_str());
    }
    static bool logged = false;
    if (!std::exchange(logged, true))
        engine::logError("no thread could be made for %s: font look-ups run on the main thread", what.c_str());
    work(data);
    // The text library lets go of its threads at once; a reference to this one gives it something to let go of.
    return g_thread_ref(g_thread_self());
}
