// Props and purchases. Records that the gateway has not accepted wait in the store for the next of their kind.
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneUserData.h"
#include "TorvaneSdk/TorVaneClass/stats/GTDataChange.h"
#include "TorvaneSdk/TorVaneClass/stats/GTDataUser.h"
#include "TorvaneSdk/TorVaneClass/stats/GameToolNet.h"
#include "TorvaneSdk/TorVaneClass/stats/Reports.h"
#include "engine/store/Store.h"

#include <algorithm>

using json11::Json;

namespace gtuser2 {
namespace {

constexpr const char* kUnsentPropsKey = "user_data_gt_unsendList_prop_202";
constexpr const char* kUnsentPurchasesKey = "user_data_gt_unsendList_purchase_203";
constexpr int kResends = 3;
constexpr int kResendDelaySec = 5;

Json::array storedRecords(const char* key) {
    return Json::parse(engine::store().getString(key)).array_items();
}

/// Appends a record for each prop, and gives their auto indices.
std::vector<int> appendPropRecords(const ChangeContext& context, const std::map<int, int>& props,
                                   Json::array& records) {
    std::vector<int> indices;
    for (const auto& [id, count] : props) {
        const auto record = GTDataProp::create(context, id, count);
        records.push_back(record->toJson());
        indices.push_back(record->autoIndex);
    }
    return indices;
}

void addProps(const std::map<int, int>& props, GTDataUser& user) {
    for (const auto& [id, count] : props)
        user.props[id] += count;
}

void sendRecords(NET_ACT act, const GTDataUser& user, const Json::array& records,
                 const GameToolNet::Callback& onReply) {
    const std::string request = Json(Json::object{{"pck", user.packageName}, {"props", records}}).dump();
    TorvaneTool::Log("usage: sending %s", request.c_str());
    GameToolNet* net = GameToolNet::getInstance();
    net->sendHttp(act, net->encrypt(request), onReply, kResends, kResendDelaySec);
}

/// What waits once `reply` has answered `sent`. Requests overlap, so the records of others stay as they are.
Json::array stillUnsent(Json::array waiting, const Json::array& sent, const std::string& reply) {
    TorvaneTool::Log("usage: the records were answered with %s", reply.c_str());
    std::erase_if(waiting, [&](const Json& record) { return std::ranges::find(sent, record) != sent.end(); });
    if (!stats::isAccepted(reply) || Json::parse(reply)["data"]["info"].string_value() == "timeout")
        waiting.insert(waiting.end(), sent.begin(), sent.end());
    return waiting;
}

} // namespace

void GTUser::updatePropNum(int platformId, int propId, int count, int levelValue, const std::map<int, int>& extraProps,
                           int custom1, int custom2) {
    if (!_touchToday())
        return;
    const ChangeContext context = _changeContext(platformId, levelValue, custom1, custom2);
    Records records = _getUnsendProps();
    const std::vector<int> related = appendPropRecords(context, extraProps, records);
    records.push_back(GTDataProp::create(context, propId, count, related)->toJson());
    _sendProps(records);

    _user->props[propId] += count;
    addProps(extraProps, *_user);
    _sendDataToServer();
}

void GTUser::purchase(int platformId, int purchaseId, float price, int levelValue, const std::map<int, int>& props,
                      int custom1, int custom2) {
    TorvanePlatform::getInstance()->logPurchaseEvent(price, "USD");
    if (!_touchToday())
        return;
    Records propRecords = _getUnsendProps();
    const std::vector<int> related =
        appendPropRecords(_changeContext(platformId, levelValue, custom1, custom2), props, propRecords);
    addProps(props, *_user);
    _bookPayment(price);
    _sendDataToServer();
    if (!_isGTStatisticsUser())
        return;

    _sendProps(propRecords);
    // Taken anew, since the sync has brought the play time up to date.
    const ChangeContext context = _changeContext(platformId, levelValue, custom1, custom2);
    Records purchases = _getUnsendPurchases();
    purchases.push_back(GTDataPurchase::create(context, purchaseId, price, related)->toJson());
    _sendPurchases(purchases);
}

void GTUser::_bookPayment(float price) {
    if (_user->firstPayLevel == 0) {
        const TorvaneUserData* player = TorvaneUserData::getInstance();
        _user->firstPayLevel = player->getCurLevel() != 0 ? player->getCurLevel() : player->getMaxLevel();
    }
    _user->totalPay += price;
    ++_user->totalPayCount;
    _today->paySum += price;
    ++_today->payCount;
}

void GTUser::neworkIsOk(const std::function<void(const std::string&)>& callback) {
    GameToolNet::getInstance()->sendHttp(NET_ACT::Reachability, "", callback, kResends, kResendDelaySec);
}

ChangeContext GTUser::_changeContext(int platformId, int levelValue, int custom1, int custom2) const {
    return {platformId, custom1, custom2, levelValue, _dayIndex, _user->totalPlaySeconds, _user->firstLoginTime};
}

void GTUser::_sendProps(const Records& records) {
    if (!_isGTStatisticsUser())
        return;
    sendRecords(NET_ACT::Props, *_user, records, [records](const std::string& reply) {
        const Records waiting = stillUnsent(_getUnsendProps(), records, reply);
        waiting.empty() ? _clearUnsendProps() : _updateUnsendProps(waiting);
    });
}

void GTUser::_sendPurchases(const Records& records) {
    sendRecords(NET_ACT::Purchase, *_user, records, [records](const std::string& reply) {
        const Records waiting = stillUnsent(_getUnsendPurchases(), records, reply);
        waiting.empty() ? _clearUnsendPurchase() : _updateUnsendPurchases(waiting);
    });
}

GTUser::Records GTUser::_getUnsendProps() {
    return storedRecords(kUnsentPropsKey);
}

GTUser::Records GTUser::_getUnsendPurchases() {
    return storedRecords(kUnsentPurchasesKey);
}

void GTUser::_updateUnsendProps(const Records& records) {
    engine::store().setString(kUnsentPropsKey, Json(records).dump());
}

void GTUser::_updateUnsendPurchases(const Records& records) {
    engine::store().setString(kUnsentPurchasesKey, Json(records).dump());
}

void GTUser::_clearUnsendProps() {
    engine::store().setString(kUnsentPropsKey, "");
}

void GTUser::_clearUnsendPurchase() {
    engine::store().setString(kUnsentPurchasesKey, "");
}

} // namespace gtuser2
