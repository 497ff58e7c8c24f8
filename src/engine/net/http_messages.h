#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/seconds.h"
#include "engine/net/http_status.h"

/// Names and values, sent in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpFile {
    std::string field;
    std::string fileName;
    std::string bytes;
};

/// A GET, or with a form a POST. Only http and https are spoken, and certificates are always verified.
struct HttpRequest {
    static HttpRequest Get(std::string url) { return {.url = std::move(url)}; }
    /// With files the form goes as multipart, the files last.
    static HttpRequest Post(std::string url, HttpForm form, std::vector<HttpFile> files = {}) {
        return {std::move(url), std::move(form), std::move(files)};
    }

    std::string url;
    std::optional<HttpForm> form;
    std::vector<HttpFile> files;
    Seconds connectTimeout = 10s;
    /// Gives up when nothing has moved for this long. A slow download may take any time.
    Seconds stallTimeout = 30s;
    /// A longer answer fails.
    std::size_t maxBodySize = std::size_t{256} << 20;
    /// A PEM file of further authorities to trust.
    std::filesystem::path trustedCertificates;
};

struct HttpResponse {
    /// A whole answer came, and its status is not an error.
    bool Succeeded() const { return status != http::noConnection && status < http::badRequest; }

    /// `http::noConnection` also for an answer that was cut off, so that half a body never passes for a whole one.
    int status = http::noConnection;
    std::string body;
    /// Why no whole answer came, for developers.
    std::string error;
};
