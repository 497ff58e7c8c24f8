#pragma once

namespace http {

/// No whole answer came.
constexpr int noConnection = 0;
constexpr int ok = 200;
constexpr int badRequest = 400;
constexpr int notFound = 404;
constexpr int methodNotAllowed = 405;
constexpr int tooLarge = 413;
constexpr int serverError = 500;
constexpr int unavailable = 503;

} // namespace http
