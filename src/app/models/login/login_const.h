#pragma once

/// The reply codes of the web services.
namespace reef::LoginConst {

/// The game's own web API.
namespace ErrorCode {
inline constexpr int EC_SUCCESS = 0;
inline constexpr int EC_PARAM_INVILD = 1;
inline constexpr int EC_NOT_SUPPORT_API_METHOD = 5;
inline constexpr int EC_HTTP_METHOD_ERROR = 13;
inline constexpr int EC_CODE_IS_WRONG = 21;
inline constexpr int EC_USER_HAS_INVITE = 34;
inline constexpr int EC_USER_INVITE_FAIL = 35;
inline constexpr int EC_USER_GET_INVITE_AWARD_FAIL = 36;
inline constexpr int EC_OLD_PWD_IS_WRONG = 42;
inline constexpr int EC_PHONE_OF_OTHER_ACCOUNT = 51;
inline constexpr int EC_PWD_CHANGE_FAIL = 53;
inline constexpr int EC_HTTP_USER_IS_EXIST = 1002;
inline constexpr int EC_USER_NOT_EXIST = 1003;
inline constexpr int EC_PWD_IS_ERROR = 1004;
inline constexpr int EC_USERNAME_IS_NULL = 1006;
inline constexpr int EC_PWD_IS_NULL = 1007;
inline constexpr int EC_PHONE_NOT_BOUND = 1008;
inline constexpr int EC_CODE_TOO_FREQUENT = 1010;
}  // namespace ErrorCode

/// The own account platform.
namespace SpecialErrorCode {
inline constexpr int SUCCESS = 0;
inline constexpr int PARAM_INVILD = 1;
inline constexpr int SIGN_ERROR = 2;
inline constexpr int METHOD_NOT_EXIST = 3;
inline constexpr int SYSTEM_ERROR = 4;
inline constexpr int ACCOUNT_NOT_EXIST = 5;
inline constexpr int NOT_BIND_MOBILE = 6;
inline constexpr int HTTP_METHOD_ERROR = 7;
inline constexpr int SESSION_TIMEOUT = 8;
}  // namespace SpecialErrorCode

}  // namespace reef::LoginConst
