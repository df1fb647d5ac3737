#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceUtils.h"

namespace adsource {
AdSourceUtils* AdSourceUtils::getInstance() {
    static AdSourceUtils instance;
    return &instance;
}
void AdSourceUtils::requestAllSource() {}
} // namespace adsource
