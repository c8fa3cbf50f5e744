/*
 * Checks that plain values and secrets survive being reopened, and that damaged files are kept
 * under another name. Most steps open a new store, so what they read has to come from disk or from
 * the keyring. Secrets go to the keyring while it accepts them and otherwise to an encrypted file.
 */
#include <filesystem>

#include "engine/system/key_value_store.h"
#include "engine/system/protected_store.h"
#include "support/system_test.h"

namespace reef::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct KeyringContent {
    // This lives outside the keyring object, so secrets outlast the stores that are opened and
    // closed over them.
    std::map<std::string, std::string> secrets;
    bool locked = false;
};

class MemoryKeyring final : public Keyring {
public:
    explicit MemoryKeyring(KeyringContent& content) : content_(content) {}

    std::optional<std::string> lookUp(const std::string& key) override {
        // A locked keyring looks the same as one without the secret, so a caller cannot tell the
        // two apart here.
        if (content_.locked || !content_.secrets.contains(key)) return std::nullopt;
        return content_.secrets.at(key);
    }
    bool store(const std::string& key, const std::string& secret) override {
        if (!content_.locked) content_.secrets[key] = secret;
        return !content_.locked;
    }
    bool clear(const std::string& key) override {
        if (!content_.locked) content_.secrets.erase(key);
        return !content_.locked;
    }

private:
    KeyringContent& content_;
};

/// Each call opens the store afresh, as a new run of the game would.
class Stores : public SystemTest {
protected:
    KeyValueStore values() { return {files(), root + "values.json"}; }
    ProtectedStore secretsInFile() { return {files(), root, nullptr}; }
    ProtectedStore secretsInKeyring() { return {files(), root, std::make_unique<MemoryKeyring>(keyring)}; }

    KeyringContent keyring;
};

TEST_F(Stores, ValuesKeepTheirTypesAcrossRuns) {
    values().setInteger("gold", 1LL << 40);
    values().setBool("isBind", true);
    values().setString("account", "鱼\"王\"");
    values().setString("gone", "x");
    values().remove("gone");

    EXPECT_EQ(values().getInteger("gold"), 1LL << 40);
    EXPECT_TRUE(values().getBool("isBind"));
    EXPECT_EQ(values().getString("account"), "鱼\"王\"");
    // A value of another type counts as absent, so the caller's default of 25 comes back.
    EXPECT_EQ(values().getInteger("account", 25), 25);
    EXPECT_FALSE(values().contains("gone"));
}

TEST_F(Stores, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    // The first text is cut off and the second is valid JSON but no object. Each is moved to a
    // free name, so the second does not replace the first.
    for (const char* damaged : {"{\"account\": \"ann", "[1]"}) {
        put("values.json", damaged);
        EXPECT_TRUE(values().setInteger("sound", 40));
    }
    EXPECT_EQ(files().read("values.json.unreadable"), "{\"account\": \"ann");
    EXPECT_EQ(files().read("values.json.unreadable2"), "[1]");

    put("values.json", "stuck");
    files().setFaultHook([&](FileOperation operation, const std::string& path) {
        return operation == FileOperation::Rename && path == root + "values.json" ? FileFault::Refuse : FileFault::None;
    });
    // One store is kept open here, because the value that could not be saved exists in its memory
    // alone.
    KeyValueStore store = values();
    EXPECT_FALSE(store.setInteger("sound", 40));
    EXPECT_EQ(store.getInteger("sound"), 40);
    EXPECT_EQ(files().read("values.json"), "stuck");

    files().setFaultHook({});
    // Setting the same value again must still write, since the earlier attempt never reached the
    // disk.
    EXPECT_TRUE(store.setInteger("sound", 40));
    EXPECT_EQ(values().getInteger("sound"), 40);
}

TEST_F(Stores, WithoutAKeyringSecretsAreEncryptedAndPrivate) {
    ASSERT_TRUE(secretsInFile().set("pwd", "hunter2&=+%") && secretsInFile().set("pwd/ann", "other"));
    ASSERT_TRUE(secretsInFile().remove("pwd/ann"));
    EXPECT_EQ(secretsInFile().get("pwd"), "hunter2&=+%");
    EXPECT_EQ(secretsInFile().get("pwd/ann"), std::nullopt);

    using std::filesystem::perms;
    for (const std::string& name : files().list(root)) {
        // Searching for the part without special signs also catches a copy in which those were
        // escaped.
        EXPECT_THAT(*files().read(name), Not(HasSubstr("hunter2")));
        EXPECT_EQ(std::filesystem::status(root + name).permissions(), perms::owner_read | perms::owner_write);
    }

    std::string tampered = *files().read("secrets.bin");
    // One flipped bit must make the whole file unreadable instead of yielding an altered secret.
    tampered.back() ^= 1;
    put("secrets.bin", tampered);
    EXPECT_EQ(secretsInFile().get("pwd"), std::nullopt);
    EXPECT_EQ(files().read("secrets.bin.unreadable"), tampered);
}

TEST_F(Stores, TheNewestSecretWinsWhenTheKeyringComesAndGoes) {
    ASSERT_TRUE(secretsInKeyring().set("pwd", "first"));
    EXPECT_TRUE(files().list(root).empty());

    keyring.locked = true;
    ASSERT_TRUE(secretsInKeyring().set("pwd", "second"));
    keyring.locked = false;
    // The keyring still holds "first", so the copy in the file has to take precedence.
    EXPECT_EQ(secretsInKeyring().get("pwd"), "second");

    ASSERT_TRUE(secretsInKeyring().set("pwd", "third"));
    EXPECT_EQ(secretsInKeyring().get("pwd"), "third");
    // Removal must reach both places, or an older copy would come back.
    ASSERT_TRUE(secretsInKeyring().remove("pwd"));
    EXPECT_EQ(secretsInKeyring().get("pwd"), std::nullopt);
}

}  // namespace
}  // namespace reef::test
