#include "TorvaneSdk/TorVaneClass/Privacy/TorvaneLanguage.h"

#include "engine/core/Platform.h"

#include <algorithm>
#include <string_view>

namespace {

struct ConsentTexts {
    std::string_view language;
    std::string_view link;
    std::string_view button;
    std::string_view sentence;
};

constexpr ConsentTexts kEnglish{"en", "Privacy Policy", "Accept",
                                "To continue, you need to confirm that you have read and agree to our Privacy Policy"};

// clang-format off
constexpr ConsentTexts kTranslations[] = {
    {"zh", "隐私政策", "接受",
     "要继续游戏，您需要确认您已经阅读并且同意我们的《隐私政策》"},
    {"fr", "Politique de confidentialité", "Acceptez",
     "Pour continuer, vous devez confirmer que vous avez lu et accepté notre Politique de confidentialité"},
    {"it", "Informativa sulla privacy", "accettare",
     "Per continuare, devi confermare di aver letto e accettato la nostra Informativa sulla privacy"},
    {"de", "Datenschutz-Bestimmungen", "Akzeptieren",
     "Um fortzufahren, müssen Sie bestätigen, dass Sie unsere Datenschutz-Bestimmungen gelesen haben und ihnen "
     "zustimmen"},
    {"es", "Política de privacidad", "Aceptar",
     "Para continuar, debes confirmar que has leído y aceptas nuestra Política de privacidad"},
    {"ru", "политика конфиденциальности", "принимать",
     "Чтобы продолжить, подтвердите, что вы прочитали и принимаете нашу Политику конфиденциальности"},
    {"ko", "개인 정보 보호 정책", "동의",
     "계속하려면 개인 정보 보호 정책을 읽고 이에 동의했음을 확인해야 합니다"},
    {"ja", "プライバシーポリシー", "同意する",
     "続行するには、プライバシーポリシーを読み、同意したことを確認してください"},
    {"hu", "Adatvédelmi irányelvek", "elfogad",
     "A folytatáshoz meg kell erősítenie, hogy elolvasta és elfogadja Adatvédelmi irányelveinket"},
    {"pt", "Política de Privacidade", "Aceitar",
     "Para continuar, você precisa confirmar que leu e concorda com a nossa Política de Privacidade"},
    {"ar", "سياسة الخصوصية", "قبول",
     "للمتابعة، يجب عليك تأكيد أنك قرأت سياسة الخصوصية الخاصة بنا وتوافق عليها"},
    {"pl", "Polityka prywatności", "Akceptuj",
     "Aby kontynuować, musisz potwierdzić, że znasz i akceptujesz naszą Politykę prywatności"},
    {"tr", "Gizlilik Politikası", "Kabul etmek",
     "Devam etmek için Gizlilik Politikamızı okuduğunuzu ve kabul ettiğinizi onaylamanız gerekir"},
    {"uk", "Політика конфіденційності", "Прийміть",
     "Щоб продовжити, підтвердьте, що ви прочитали та приймаєте нашу Політику конфіденційності"},
    {"ro", "Politica de confidentialitate", "Accept",
     "Pentru a continua, trebuie să confirmați că ați citit și acceptați Politica noastră de confidențialitate"},
    {"bg", "Правила за поверителност", "приемам",
     "За да продължите, трябва да потвърдите, че сте прочели и приемате нашите Правила за поверителност"},
    {"th", "นโยบายส่วนบุคคล", "ยอมรับ",
     "หากต้องการดำเนินการต่อ คุณต้องยืนยันว่าได้อ่านและยอมรับนโยบายส่วนบุคคลของเราแล้ว"},
    {"hi", "गोपनीयता नीति", "स्वीकार करना",
     "जारी रखने के लिए, आपको पुष्टि करनी होगी कि आपने हमारी गोपनीयता नीति पढ़ ली है और आप उससे सहमत हैं"},
    {"ms", "Dasar Privasi", "Terima",
     "Untuk meneruskan, anda perlu mengesahkan bahawa anda telah membaca dan bersetuju dengan Dasar Privasi kami"},
    {"in", "Kebijakan Privasi", "Terima",
     "Untuk melanjutkan, Anda perlu mengonfirmasi bahwa Anda telah membaca dan menyetujui Kebijakan Privasi kami"},
    {"vi", "Chính sách bảo mật", "Chấp nhận",
     "Để tiếp tục, bạn cần xác nhận rằng bạn đã đọc và đồng ý với Chính sách bảo mật của chúng tôi"},
    {"tl", "Patakaran sa Pagkapribado", "Tanggapin",
     "Upang magpatuloy, kailangan mong kumpirmahing nabasa mo at sumasang-ayon ka sa aming Patakaran sa "
     "Pagkapribado"},
};
// clang-format on

/// Desktops name Indonesian by a newer code than phones do.
std::string_view phoneCode(std::string_view language) {
    return language == "id" ? "in" : language;
}

} // namespace

TorvaneLanguage* TorvaneLanguage::getInstance() {
    static TorvaneLanguage instance;
    return &instance;
}

void TorvaneLanguage::init() {
    const auto* found =
        std::ranges::find(kTranslations, phoneCode(engine::platform().language), &ConsentTexts::language);
    const ConsentTexts& texts = found == std::end(kTranslations) ? kEnglish : *found;
    _privacyDes = texts.sentence;
    _privacyLink = texts.link;
    _privacyButton = texts.button;
}
