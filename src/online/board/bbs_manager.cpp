/*
 * Turns calls for reading and writing a message board into requests to the server. Both send the
 * board's type and id along with the player's language and user id, and hand the callback on to
 * the covered request helpers. The field names are part of the protocol with the server.
 */
#include "online/board/bbs_manager.h"

#include "foundation/master/string_master.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "online/covered_requests.h"

void BbsManager::Get(std::string_view bbsType, int typeId, int page,
                     std::function<void(const std::vector<BbsData>&)> callback) {
    const RequestFields query = {{"bbstype", bbsType},
                                 {"typeid", typeId},
                                 {"page", page},
                                 {"lang", StringMasterManager::GetLangName()},
                                 {"userid", GlobalSaveDataManager::GetUserId()}};
    covered::Fetch<std::vector<BbsData>>(WithQuery(Define::SERVER_BBS_GET_URL(), query), std::move(callback));
}

void BbsManager::Post(std::string_view bbsType, int typeId, std::string_view body, int stampId,
                      std::function<void(bool)> callback) {
    // Texts and stamps share this form: the board dialog sends a text with stamp id 0, and a stamp
    // with the body "stamp" and its own id.
    const RequestFields form = {{"bbstype", bbsType},
                                {"typeid", typeId},
                                {"body", body},
                                {"stampid", stampId},
                                {"lang", StringMasterManager::GetLangName()},
                                {"userid", GlobalSaveDataManager::GetUserId()}};
    covered::Post(Define::SERVER_BBS_POST_URL(), form, std::move(callback));
}
