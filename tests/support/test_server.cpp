/*
 * Stands between the embedded server and its service: a request is noted first, then answered by
 * the first fault whose text its path contains, or else by the service itself. Failing, cutting,
 * slowing and fixed answers are all stored as such faults, so they can be set while the server
 * runs. The mutex guards the faults and the noted requests, which the test and the server share.
 */
#include "support/test_server.h"

#include <thread>

#include "engine/core/text.h"
#include "engine/net/http_client.h"

using server::Request;
using server::Response;
using server::Service;

TestServer::TestServer(server::ServiceOptions options) : embedded(std::move(options)) {
    embedded.Intercept([this](const Request& request, Service& service) { return Answer(request, service); });
}

void TestServer::Fail(const std::string& pathPart, int status) {
    AddFault(pathPart, [status](const Request&, Service&) { return Response::Text("Failing on purpose", status); });
}

void TestServer::AnswerWith(const std::string& pathPart, const std::string& body) {
    AddFault(pathPart, [body](const Request&, Service&) { return Response::Bytes(body); });
}

void TestServer::Cut(const std::string& pathPart) {
    AddFault(pathPart, [](const Request& request, Service& service) {
        Response response = service.Answer(request);
        response.cutShort = true;
        return response;
    });
}

void TestServer::Slow(const std::string& pathPart, std::chrono::milliseconds delay) {
    AddFault(pathPart, [delay](const Request& request, Service& service) {
        std::this_thread::sleep_for(delay);
        return service.Answer(request);
    });
}

void TestServer::Mend() {
    const std::lock_guard lock(mutex);
    faults.clear();
}

std::vector<Request> TestServer::Requests(const std::string& pathPart) {
    const std::lock_guard lock(mutex);
    std::vector<Request> matching = requests;
    // Filters a copy, so the result does not grow with later requests. The empty text is part of
    // any path and keeps them all.
    std::erase_if(matching, [&](const Request& request) { return !text::Contains(request.path, pathPart); });
    return matching;
}

HttpResponse TestServer::Get(const std::string& path) const {
    return HttpClient::Fetch(HttpRequest::Get(Url() + path));
}

HttpResponse TestServer::Post(const std::string& path, HttpForm form, std::vector<HttpFile> files) const {
    return HttpClient::Fetch(HttpRequest::Post(Url() + path, std::move(form), std::move(files)));
}

Json TestServer::GetJson(const std::string& path) const {
    const HttpResponse response = Get(path);
    return response.status == http::ok ? Json::Parse(response.body).value_or(Json()) : Json();
}

void TestServer::AddFault(const std::string& pathPart, Fault fault) {
    const std::lock_guard lock(mutex);
    // A new fault for the same text replaces the old one, while faults for other texts stay.
    faults[pathPart] = std::move(fault);
}

Response TestServer::Answer(const Request& request, Service& service) {
    Fault chosen;
    {
        // Not held while answering, so that a slow answer holds up neither other requests nor the test.
        const std::lock_guard lock(mutex);
        // Noted before a fault is chosen, so requests that are failed or still being delayed are
        // listed too.
        requests.push_back(request);
        // The map is sorted by text, so of several matches the first in that order wins: "news"
        // goes before "news_get".
        for (const auto& [pathPart, fault] : faults) {
            if (text::Contains(request.path, pathPart)) {
                // A copy, which stays usable if the fault is mended or replaced while it runs.
                chosen = fault;
                break;
            }
        }
    }
    return chosen ? chosen(request, service) : service.Answer(request);
}
