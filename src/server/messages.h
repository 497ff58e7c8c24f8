#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "server/fields.h"

namespace server {

enum class Method { Get, Post };

struct Request {
    Method method = Method::Get;
    /// Decoded, with its leading "/" and without the query.
    std::string path;
    /// The query, then the form.
    Fields fields;
    /// The scheme, host and port by which the caller reached the server, without a final "/".
    std::string origin;
    /// What the route's `prepare` made of the request; nothing from outside ever lands here.
    std::string prepared;
};

struct Response {
    static Response Text(std::string text, int status = http::ok) {
        return {status, "text/plain; charset=utf-8", std::move(text)};
    }
    /// Written out by the service once the database is free again, as that takes as long as the queries.
    static Response Of(Json json) { return {http::ok, "application/json", {}, std::move(json)}; }
    static Response Bytes(std::string bytes) { return {http::ok, "application/octet-stream", std::move(bytes)}; }
    /// For a POST of which the game reads only the status.
    static Response Done() { return Text("true"); }

    int status = http::ok;
    std::string contentType;
    std::string body;
    /// Stands for the body until the service writes it out.
    std::optional<Json> json;
    /// Drops the connection halfway through the body, as a failing network would.
    bool cutShort = false;
};

} // namespace server
