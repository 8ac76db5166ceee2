"""Opens the online gallery against a service whose lists name pictures by addresses that hide where they lead, such
as one that reads as the service's own up to a backslash but names another server after an "@". No request that
reaches the other server may carry the service's headers: the key and the install's id are for the service alone."""

import json
import struct
import unittest
import zlib

import loopback

SCRIPT = """
expect scene scene_home
wait 2000
tap ui7-icon-7-1.png
expect scene scene_webview
wait 3000
"""


def picture():
    """A white pixel, as a PNG."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"\0\xff\xff\xff")) +
            chunk(b"IEND", b""))


class ListedAddressesTest(unittest.TestCase):
    def test_no_request_that_reaches_another_server_carries_the_services_headers(self):
        elsewhere_handler = loopback.recorder((200, "image/png", picture()))
        elsewhere = loopback.serve(self, elsewhere_handler, "127.0.0.2")
        away = elsewhere.removeprefix("http://")
        # The service's lists name its own address, which is known only once it listens.
        lists = {}
        service_handler = loopback.recorder(
            reply_to=lambda _, path: (200, "application/json", lists.get(path.split("?")[0].rsplit("/")[-1], b"{}")))
        service = loopback.serve(self, service_handler)
        hidden = [f"{service}\\@{away}/", f"{service}@{away}/", f"{service}%5C@{away}/", f"http://@{away}/",
                  f"HTTP://{service.removeprefix('http://')}\\@{away}/"]
        items = [{"id": n, "tb": f"{n}/thumb.png", "dn": 0, "url": url + f"{n}/thumb-w100.png"}
                 for n, url in enumerate(hidden, 1)]
        # One plain address elsewhere, which must be asked for, without the headers.
        items.append({"id": 10, "tb": "10/thumb.png", "dn": 0, "url": f"{elsewhere}/10/thumb-w100.png"})
        # Those without an address of their own lie under "thumb_url".
        items.append({"id": 11, "tb": "11/thumb.png", "dn": 0})
        lists["newest"] = json.dumps({"items": items, "thumb_url": hidden[0]}).encode()

        loopback.play(self, SCRIPT, "--service", service + "/")
        asked = [path for path, _ in service_handler.heard]
        self.assertTrue(any("/newest" in path for path in asked), asked)
        self.assertIn("/10/thumb-w100.png", [path for path, _ in elsewhere_handler.heard])
        self.assertEqual(loopback.told_service_headers(elsewhere_handler.heard), [],
                         f"of {[path for path, _ in elsewhere_handler.heard]} heard elsewhere")


if __name__ == "__main__":
    unittest.main()
