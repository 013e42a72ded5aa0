#include "EngineFileFixture.h"

#include "BraskBasicParser.h"
#include "BraskConfigLoader.h"
#include "BraskFile.h"
#include "s3eMD5.h"

using namespace Brask;

namespace {

TEST_F(EngineFileTest, OpenReadWriteAndErrors) {
    // Ten bytes against the eight-byte buffer below: the first read takes 8 and leaves 2, so a
    // second read of 8 has to come up short.
    writeHost("rom/data.txt", "0123456789");
    File file;
    ASSERT_TRUE(file.open("rom://data.txt", "rb", false));
    EXPECT_TRUE(file.isAvailable());
    EXPECT_EQ(file.getFileSize(), 10);
    // Opening a File that is already open is refused instead of replacing its handle. The read
    // further down still succeeds on the first handle.
    EXPECT_FALSE(file.open("rom://data.txt", "rb", false));
    EXPECT_EQ(file.getError(), File::ERROR_ALREADY_OPEN);
    EXPECT_TRUE(file.isOpen()); // the open handle is left alone
    char buffer[8];
    EXPECT_TRUE(file.read(buffer, 8));
    EXPECT_EQ(file.tell(), 8);
    // A read either delivers the full count or fails. Here 2 bytes remain of the 8 asked for, so
    // the result is false and the file is closed, which is why tell() then gives -1 and the rest
    // cannot be fetched by another read.
    EXPECT_FALSE(file.read(buffer, 8)); // short read closes the file
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.tell(), -1);

    File missing;
    EXPECT_FALSE(missing.open("rom://none.txt", "rb", false));
    EXPECT_EQ(missing.getError(), File::ERROR_OPEN);
    File noMode;
    // The file exists, so the null mode alone causes this error. The HTTP tests pass a null mode
    // too and are not refused for it.
    EXPECT_FALSE(noMode.open("rom://data.txt", nullptr, false));
    EXPECT_EQ(noMode.getError(), File::ERROR_NO_MODE);

    File out;
    ASSERT_TRUE(out.open("ram://out.bin", "wb", false));
    EXPECT_TRUE(out.write("abc", 3));
    // Closed before the host looks at the file, since written bytes may sit in a buffer until
    // then.
    out.close();
    EXPECT_EQ(readHost("ram/out.bin"), "abc");
    EXPECT_TRUE(File::fileExists("ram://out.bin"));
    EXPECT_TRUE(File::fileDelete("ram://out.bin"));
    EXPECT_FALSE(File::fileExists("ram://out.bin"));
}

TEST_F(EngineFileTest, HttpPathsAreNotAvailableWithoutTheManager) {
    int calls = 0;
    File file;
    // The lambda captures nothing, so the counter reaches it through the user data pointer. The
    // callback must run once even though open() fails, or a caller waiting for the file would not
    // hear of the failure.
    file.setAvailableCallback([](File*, void* data) { ++*static_cast<int*>(data); }, &calls);
    EXPECT_FALSE(file.open("https://example.invalid/file.yaml", nullptr, true));
    EXPECT_EQ(file.getError(), File::ERROR_DOWNLOAD);
    EXPECT_EQ(calls, 1);
    // Without a body the length is -1, not 0, and the content pointer is null, so check it before
    // use.
    EXPECT_EQ(file.getContent(), nullptr);
    EXPECT_EQ(file.getContentLength(), -1);
}

TEST_F(EngineFileTest, HttpAndHttpsDownloadsCompleteFromMemory) {
    // The hook captures nothing and reports through these statics. They keep their values between
    // rounds, so `started` is reset before each open.
    static File* started = nullptr;
    static String startedUrl;
    File::SetDownloadHooks(
        [](File* f, const String& url) {
            started = f;
            startedUrl = url;
            return true;
        },
        nullptr);
    for (const char* url : {"http://example.invalid/a.txt", "HTTP://example.invalid/a.txt", "https://example.invalid/a.txt"}) {
        started = nullptr;
        File file;
        // A hook that returns true has accepted the request. Until fileReceived is called the file
        // is open without error but not yet available.
        EXPECT_TRUE(file.open(url, nullptr, false)) << url;
        EXPECT_EQ(started, &file) << url;
        EXPECT_EQ(startedUrl, url);
        EXPECT_FALSE(file.isAvailable()) << url;
        EXPECT_EQ(file.getError(), 0) << url;
        String body("downloaded body");
        file.fileReceived(&body);
        // The platform makes no memory file: the body is there, the handle not.
        EXPECT_TRUE(file.isAvailable()) << url;
        EXPECT_EQ(file.getError(), File::ERROR_OPEN) << url;
        EXPECT_STREQ(file.getContent(), "downloaded body") << url;
        EXPECT_EQ(file.getContentLength(), 15) << url;
        char head[10] = {0};
        // The content accessors serve the received body, 15 characters here, while read() and
        // getFileSize() need the file handle. They fail although the text is present.
        EXPECT_FALSE(file.read(head, 9)) << url;
        EXPECT_EQ(file.getFileSize(), -1) << url;
    }
    File failed;
    EXPECT_TRUE(failed.open("http://example.invalid/b.txt", nullptr, false));
    // A null body ends the request as a failed download. isAvailable() turns true all the same,
    // because it tells that the request is over, not that it succeeded; getError() tells the two
    // apart.
    failed.fileReceived(nullptr);
    EXPECT_TRUE(failed.isAvailable());
    EXPECT_EQ(failed.getError(), File::ERROR_DOWNLOAD);
    EXPECT_EQ(failed.getContent(), nullptr);
    // The hooks are static, so they would outlive this test and let later HTTP opens appear to
    // succeed. `started` is cleared as well because it points at a local File.
    File::SetDownloadHooks(nullptr, nullptr);
    started = nullptr;
}

TEST_F(EngineFileTest, PathHelpers) {
    struct Case {
        const char* text;
        bool http;
    } cases[] = {{"http://a.bc", true}, {"HTTPS://a.bc", true}, {"Http://a.bc", false}, {"http://ab", false}, {"https:/x/yz", true}};
    for (const Case& c : cases)
        EXPECT_EQ(File::isHttp(c.text, (int)strlen(c.text)), c.http) << c.text;
    // A dot inside the text is what makes it a file; it may even be the first character.
    EXPECT_TRUE(File::isFile(".ab", 3));
    EXPECT_TRUE(File::isFile("a.b", 3));
    EXPECT_FALSE(File::isFile("ab", 2));
    EXPECT_FALSE(File::isFile("abc", 3));

    FilePathComponents c;
    File::getComponents("data/cards/civil.yaml", c);
    EXPECT_EQ(c.folder, "data/cards");
    EXPECT_EQ(c.name, "civil");
    EXPECT_EQ(c.extension, "yaml");
    FilePathComponents d;
    // The folder comes back without its trailing slash, so a file directly under "/" has the same
    // empty folder as one with no slash at all.
    File::getComponents("/x.png", d);
    EXPECT_EQ(d.folder, "");
    EXPECT_EQ(d.name, "x");
    EXPECT_EQ(d.extension, "png");
    FilePathComponents e;
    // With no dot the whole text lands in the extension and the name stays empty. Callers must not
    // expect "README" as the name.
    File::getComponents("README", e);
    EXPECT_EQ(e.extension, "README");
    EXPECT_EQ(e.name, "");
    String type;
    // The type is folded to lower case, so it can be compared with lower-case literals.
    File::getFileType("Image.PNG", type);
    EXPECT_EQ(type, "png");
}

TEST_F(EngineFileTest, MemoryStream) {
    const char data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    MemoryStream stream(data, 10);
    char out[12];
    // Asks for 4 items of 3 bytes, 12 in all, from 10 bytes. Only whole items are copied, so 3
    // items arrive, and the result counts bytes (9), unlike fread, which would return 3.
    EXPECT_EQ(stream.Read(out, 3, 4), 9u);
    EXPECT_EQ(stream.Seek(10, 0), 0);
    // Origin 1, relative to the current position, is not supported and returns -1. Origins 0 and 2
    // return 0 on success.
    EXPECT_EQ(stream.Seek(0, 1), -1);
    // From the end, -3 lands on 10 - 3 = 7. The positive offset 4 below lands on position 4, not
    // beyond the data.
    EXPECT_EQ(stream.Seek(-3, 2), 0);
    EXPECT_EQ(stream.GetPosition(), 7u);
    EXPECT_EQ(stream.Seek(4, 2), 0);
    EXPECT_EQ(stream.GetPosition(), 4u);
    EXPECT_EQ(stream.Read(out, 0, 5), 0u);
}

TEST_F(EngineFileTest, ConfigFilesByName) {
    writeHost("rom/a.yaml", "k: 1\n"); // lookups fold to the lower-case tree
    writeHost("rom/b.json", "{\"k\": [1, 2]}");
    writeHost("rom/c.xml", "<r k=\"3\"/>");
    writeHost("rom/broken.yaml", "k: [1\n");
    // The extension chooses the parser, whatever its case, and the compression mode has no part in
    // reading these text forms.
    Ptr<Config> a = Config::LoadFromFile("rom://a.YAML", Config::COMPRESSION_NONE);
    Ptr<Config> b = Config::LoadFromFile("rom://b.json", Config::COMPRESSION_NONE);
    Ptr<Config> c = Config::LoadFromFile("rom://c.xml", Config::COMPRESSION_NONE);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ((*a)["k"].AsInt(), 1);
    EXPECT_EQ((*b)["k"].GetSize(), 2);
    // The XML root element becomes a key of the tree, and its attributes become keys beneath it.
    EXPECT_EQ((*c)["r"]["k"].AsInt(), 3);
    // A syntax error (the bracket is not closed) and a missing file both give a null pointer, so
    // the result alone does not tell them apart.
    EXPECT_FALSE(Config::LoadFromFile("rom://broken.yaml", Config::COMPRESSION_NONE));
    EXPECT_FALSE(Config::LoadFromFile("rom://missing.yaml", Config::COMPRESSION_NONE));

    ConfigMapping tree;
    tree.Add("n", new ConfigScalar(5));
    // For JSON the mode sets the layout, not the encoding: COMPRESSION_ZLIB writes compact text,
    // COMPRESSION_NONE indents by four spaces. Both stay readable as plain text.
    EXPECT_TRUE(tree.SaveAsFile("ram://t.json", Config::COMPRESSION_ZLIB));
    EXPECT_EQ(readHost("ram/t.json"), "{\"n\":5}");
    EXPECT_TRUE(tree.SaveAsFile("ram://t.json", Config::COMPRESSION_NONE)); // replaces the file
    EXPECT_EQ(readHost("ram/t.json"), "{\n    \"n\": 5\n}");
    EXPECT_TRUE(tree.SaveAsFile("ram://t.yaml", Config::COMPRESSION_NONE));
    Ptr<Config> yaml = Config::LoadFromFile("ram://t.yaml", Config::COMPRESSION_NONE);
    ASSERT_TRUE(yaml);
    EXPECT_EQ((*yaml)["n"].AsInt(), 5);
    // There is no XML writer: an XML name is written in the binary form.
    EXPECT_TRUE(tree.SaveAsFile("ram://t.xml", Config::COMPRESSION_ZLIB));
    // The binary loader is called by name because LoadFromFile would pick the XML parser from the
    // extension.
    Ptr<Config> xmlNamed = Config::LoadFromBinaryFile("ram://t.xml", Config::COMPRESSION_ZLIB);
    ASSERT_TRUE(xmlNamed);
    EXPECT_EQ((*xmlNamed)["n"].AsInt(), 5);
    for (int mode : {0, 1, 2, 3}) {
        ASSERT_TRUE(tree.SaveAsFile("ram://t.bin", (Config::Compression)mode));
        // Loading needs the same mode as saving. Each round also saves over the file of the round
        // before.
        Ptr<Config> back = Config::LoadFromFile("ram://t.bin", (Config::Compression)mode);
        ASSERT_TRUE(back) << mode;
        EXPECT_EQ((*back)["n"].AsInt(), 5);
    }
    EXPECT_FALSE(hostExists("ram/t.bin.tmp"));
    // Savers report open failures.
    EXPECT_FALSE(tree.SaveAsFile("rom://../escape.json", Config::COMPRESSION_NONE));
    EXPECT_FALSE(tree.SaveAsFile("ram://no/such/folder/t.bin", Config::COMPRESSION_NONE));
}

TEST_F(EngineFileTest, TextThatIsNotUtf8LeavesTextFilesAlone) {
    ConfigMapping tree;
    // 0x92 is a UTF-8 continuation byte with no lead byte before it, so this text is not valid
    // UTF-8.
    tree.Add("k", new ConfigScalar("E\x92"));
    for (const char* name : {"t.yaml", "t.json"}) {
        // Old content is planted so that a refused save can be seen to leave the target as it was,
        // neither emptied nor replaced.
        writeHost(std::string("ram/") + name, "old");
        EXPECT_FALSE(tree.SaveAsFile((std::string("ram://") + name).c_str(), Config::COMPRESSION_NONE)) << name;
        EXPECT_EQ(readHost(std::string("ram/") + name), "old") << name;
        EXPECT_FALSE(hostExists(std::string("ram/") + name + ".tmp")) << name;
    }
    // The binary form holds any bytes.
    ASSERT_TRUE(tree.SaveAsFile("ram://t.bin", Config::COMPRESSION_ZLIB));
    Ptr<Config> back = Config::LoadFromFile("ram://t.bin", Config::COMPRESSION_ZLIB);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["k"].AsString(), String("E\x92"));
}

TEST_F(EngineFileTest, JsonFilesThatAreOnlyYamlFlowStillLoad) {
    // Bare keys, a comment and the unquoted x are not JSON but are valid YAML flow, and a .json
    // name must not make the load fail for that.
    writeHost("rom/flow.json", "{k: [1, 2], # a comment\n j: x}\n");
    Ptr<Config> tree = Config::LoadFromFile("rom://flow.json", Config::COMPRESSION_NONE);
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["k"][1].AsString(), "2");
    EXPECT_EQ((*tree)["j"].AsString(), "x");
}

TEST_F(EngineFileTest, TruncatedBinaryFilesFailCleanly) {
    ConfigMapping tree;
    for (int i = 0; i < 100; ++i)
        tree.Add(String::Format("key%d", i).c_str(), new ConfigScalar(String::Format("value %d", i)));
    // Saved uncompressed, so the loader itself has to notice the missing bytes; there is no
    // decompressor to stumble over them first.
    ASSERT_TRUE(tree.SaveAsBinaryFile("ram://whole.bin", Config::COMPRESSION_NONE));
    std::string bytes = readHost("ram/whole.bin");
    // Cuts to nothing, to 3 bytes, to half and to one byte short. The outcome must be a null
    // pointer and not a partly filled tree. The casts give the list a single element type, which
    // the loop needs to compile.
    for (size_t cut : {(size_t)0, (size_t)3, bytes.size() / 2, bytes.size() - 1}) {
        writeHost("ram/cut.bin", bytes.substr(0, cut));
        EXPECT_FALSE(Config::LoadFromBinaryFile("ram://cut.bin", Config::COMPRESSION_NONE)) << cut;
    }
}

TEST_F(EngineFileTest, ConfigLoaderUsesV2FilesInModeThree) {
    ConfigMapping tree;
    tree.Add("score", new ConfigScalar(12));
    // The path has no extension. Save adds .v2 here even though the type passed is "yaml", and
    // creates nothing the caller would have to look up under another name.
    ASSERT_TRUE(ConfigLoader::Save(&tree, "ram://saves/deep/x", "yaml"));
    EXPECT_TRUE(hostExists("ram/saves/deep/x.v2"));
    // COMPRESSION_NONE does not govern the .v2 file: it was written in mode three and still loads.
    Ptr<Config> back = ConfigLoader::Load("ram://saves/deep/x", "yaml", Config::COMPRESSION_NONE);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["score"].AsInt(), 12);
    EXPECT_TRUE(Config::LoadFromBinaryFile("ram://saves/deep/x.v2", Config::COMPRESSION_ZLIB_TWOFISH));
    // A mode that does not match the file gives null, not a tree of garbage.
    EXPECT_FALSE(Config::LoadFromBinaryFile("ram://saves/deep/x.v2", Config::COMPRESSION_ZLIB));
    EXPECT_FALSE(ConfigLoader::Load("ram://saves/none", "yaml", Config::COMPRESSION_NONE));

    // Either form counts as existing: x is found through x.v2, and y below through y.yaml.
    EXPECT_TRUE(ConfigLoader::FileExist("ram://saves/deep/x", "yaml"));
    writeHost("ram/saves/y.yaml", "a: 1\n");
    EXPECT_TRUE(ConfigLoader::FileExist("ram://saves/y", "yaml"));
    EXPECT_FALSE(ConfigLoader::FileExist("ram://saves/y", ""));
    writeHost("ram/saves/z", "");
    EXPECT_TRUE(ConfigLoader::FileExist("ram://saves/z", ""));
}

TEST_F(EngineFileTest, ScalarFromAndToFile) {
    writeHost("rom/body.txt", "file contents");
    File in;
    ASSERT_TRUE(in.open("rom://body.txt", "rb", false));
    char skip[5];
    // The scalar takes what follows the current position, so skipping the 5 characters of "file "
    // leaves "contents".
    in.read(skip, 5);
    ConfigScalar scalar(in);
    EXPECT_EQ(scalar.AsString(), "contents");
    File out;
    ASSERT_TRUE(out.open("ram://copy.txt", "wb", false));
    // AsFile writes the bare value, with no quotes or length around it.
    EXPECT_TRUE(scalar.AsFile(out));
    out.close();
    EXPECT_EQ(readHost("ram/copy.txt"), "contents");
}

TEST_F(EngineFileTest, Md5OfFiles) {
    // Sizes 1024 and 1025 lie on both sides of a 1 KB block, so a reader working in such blocks
    // meets an exact fill and a one-byte tail.
    std::string block(1025, 'm');
    writeHost("rom/m1024", block.substr(0, 1024));
    writeHost("rom/m1025", block);
    for (const char* name : {"m1024", "m1025"}) {
        unsigned char fromFile[16], fromMemory[16];
        ASSERT_EQ(md5_file((std::string("rom://") + name).c_str(), fromFile), 0);
        std::string content = readHost(std::string("rom/") + name);
        // The in-memory digest of the same bytes serves as the reference, so no digest is written
        // into the test.
        md5_csum(reinterpret_cast<const unsigned char*>(content.data()), (int)content.size(), fromMemory);
        EXPECT_EQ(0, memcmp(fromFile, fromMemory, 16)) << name;
    }
    unsigned char untouched[16] = {7};
    // Failure is reported as 1, success as 0, and on failure the output buffer keeps what it held.
    EXPECT_EQ(md5_file("rom://missing", untouched), 1);
    EXPECT_EQ(untouched[0], 7);
}

TEST_F(EngineFileTest, BasicParserLinesTokensAndNumbers) {
    writeHost("rom/lines.txt", "a b\r\nc");
    {
        BasicParser p("rom://lines.txt");
        // Both characters of "\r\n" are dropped, and a last line without a line ending is still
        // returned.
        EXPECT_EQ(p.readWholeLine().toString(), "a b");
        EXPECT_EQ(p.readWholeLine().toString(), "c");
        EXPECT_FALSE(p.hasMore());
    }
    writeHost("rom/long.txt", std::string(3000, 'x'));
    {
        BasicParser p("rom://long.txt");
        // A line is handed out in pieces of at most 1024 characters: 3000 = 1024 + 1024 + 952. A
        // returned piece therefore need not end where the line ends.
        EXPECT_EQ(p.readWholeLine().length, 1024u);
        EXPECT_EQ(p.readWholeLine().length, 1024u);
        EXPECT_EQ(p.readWholeLine().length, 952u);
    }
    writeHost("rom/numbers.txt", "-2147483648x 2147483648 + rotate");
    {
        BasicParser p("rom://numbers.txt");
        p.autoSkipWhitespace = true;
        int v = 0;
        EXPECT_TRUE(p.parseInt(v));
        EXPECT_EQ(v, -2147483648);
        EXPECT_TRUE(p.takeLiteral("x"));
        // 2147483648 is one more than an int can hold. The failed parse consumes nothing, so the
        // same digits can still be taken as text on the next line.
        EXPECT_FALSE(p.parseInt(v));
        EXPECT_EQ(p.takeUntilWhitespace(), "2147483648");
        EXPECT_FALSE(p.parseInt(v));
        EXPECT_TRUE(p.takeLiteral("+"));
        // A literal matches as a prefix, not as a whole word, so "rot" succeeds on "rotate" and
        // leaves "ate".
        EXPECT_TRUE(p.takeLiteral("rot"));
        EXPECT_EQ(p.takeUntilWhitespace(), "ate");
    }
    writeHost("rom/spaces.txt", " \t ");
    {
        BasicParser p("rom://spaces.txt");
        p.autoSkipWhitespace = true;
        // With automatic skipping on, blanks are passed over before the question is answered, so a
        // file of blanks has nothing more.
        EXPECT_FALSE(p.hasMore());
    }
    writeHost("rom/token.txt", "abc\tdef " + std::string(2000, 't'));
    {
        BasicParser p("rom://token.txt");
        EXPECT_EQ(p.takeUntilWhitespace(), "abc");
        p.skipWhiteSpace();
        EXPECT_EQ(p.takeUntilWhitespace(), "def");
        p.skipWhiteSpace();
        // Unlike a line, a token is not split at 1024 characters.
        EXPECT_EQ(p.takeUntilWhitespace().getLength(), 2000);
    }
    BasicParser none("rom://missing.txt");
    // The constructor does not report a missing file; callers see it from the null `file` or from
    // hasMore().
    EXPECT_EQ(none.file, nullptr);
    EXPECT_FALSE(none.hasMore());
}

TEST(StringView, ParsingAndChopping) {
    int v = 0;
    unsigned long consumed = 0;
    // Without a place for the consumed count the whole view has to be a number, so "12ab" fails.
    // With one, the leading 12 is accepted and the count of 2 tells where to go on.
    EXPECT_FALSE(StringView("12ab", 4).parseInt(v, nullptr));
    EXPECT_TRUE(StringView("12ab", 4).parseInt(v, &consumed));
    EXPECT_EQ(v, 12);
    EXPECT_EQ(consumed, 2u);
    EXPECT_TRUE(StringView("-0", 2).parseInt(v, nullptr));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(StringView("-", 1).parseInt(v, &consumed));
    StringView ten("0123456789", 10);
    // The second argument is an end position, not a length: an end before the start gives an empty
    // view, and 100 is cut back to the 10 characters present.
    EXPECT_EQ(ten.subview(5, 2).length, 0u);
    EXPECT_TRUE(ten.subview(3, 100) == StringView("3456789", 7));
    StringView line("tree 1 2 30 40", 14);
    const char* expected[] = {"40", "30", "2", "1"};
    for (const char* word : expected)
        EXPECT_EQ(StringView::chopLastWord(line).toString(), word);
    EXPECT_EQ(line.toString(), "tree");
    StringView single("word", 4);
    EXPECT_EQ(StringView::chopLastWord(single).toString(), "word");
    EXPECT_EQ(single.length, 0u);
    StringView spaced("a \t b", 5);
    // The whole run of blanks before the word goes with it, leaving "a" without trailing space.
    EXPECT_EQ(StringView::chopLastWord(spaced).toString(), "b");
    EXPECT_EQ(spaced.toString(), "a");
    // trimStart stops at the carriage return; here it removes the leading space and nothing more.
    EXPECT_EQ(StringView(" \r x", 4).trimStart().toString(), "\r x");
}

} // namespace
