#!/usr/bin/python3
"""A local FTP server for the update tests (pyftpdlib).

Serves the folder --root on 127.0.0.1 at a port the system chooses and prints that port as the
first line of its output. Connections and logins are appended to the file --log ("CONNECT",
"LOGIN user", "FAILED user"). With --user and --password only that user may log in, else only
anonymous users. With --cert and --key the server requires explicit TLS (AUTH TLS) on the
control and data connections. --rate N sends files at about N bytes a second.

With --make-cert FOLDER it writes a self-signed certificate for 127.0.0.1 and localhost
(cert.pem, which is also the CA file to trust, and key.pem) into FOLDER and ends.
"""
import argparse
import datetime
import logging
import os
import sys

parser = argparse.ArgumentParser()
parser.add_argument("--root")
parser.add_argument("--log")
parser.add_argument("--user")
parser.add_argument("--password", default="")
parser.add_argument("--cert")
parser.add_argument("--key")
parser.add_argument("--rate", type=int, default=0)
parser.add_argument("--make-cert")
args = parser.parse_args()


def make_cert(folder):
    import ipaddress
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import rsa
    from cryptography.x509.oid import NameOID

    key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "localhost")])
    now = datetime.datetime.utcnow()
    cert = (
        x509.CertificateBuilder()
        .subject_name(name)
        .issuer_name(name)
        .public_key(key.public_key())
        .serial_number(x509.random_serial_number())
        .not_valid_before(now - datetime.timedelta(days=1))
        .not_valid_after(now + datetime.timedelta(days=2))
        .add_extension(
            x509.SubjectAlternativeName(
                [x509.DNSName("localhost"), x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]
            ),
            critical=False,
        )
        .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
        .sign(key, hashes.SHA256())
    )
    with open(os.path.join(folder, "cert.pem"), "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
    with open(os.path.join(folder, "key.pem"), "wb") as f:
        f.write(
            key.private_bytes(
                serialization.Encoding.PEM,
                serialization.PrivateFormat.TraditionalOpenSSL,
                serialization.NoEncryption(),
            )
        )


if args.make_cert:
    make_cert(args.make_cert)
    print("ok", flush=True)
    sys.exit(0)

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

logging.basicConfig(level=logging.CRITICAL)


def note(text):
    with open(args.log, "a") as log:
        log.write(text + "\n")


authorizer = DummyAuthorizer()
if args.user:
    authorizer.add_user(args.user, args.password, args.root, perm="elr")
else:
    authorizer.add_anonymous(args.root)

if args.cert:
    from pyftpdlib.handlers import TLS_FTPHandler

    base = TLS_FTPHandler
else:
    base = FTPHandler


class Handler(base):
    def on_connect(self):
        note("CONNECT")

    def on_login(self, username):
        note("LOGIN " + username)

    def on_login_failed(self, username, password):
        note("FAILED " + username)


Handler.authorizer = authorizer
if args.cert:
    Handler.certfile = args.cert
    Handler.keyfile = args.key
    Handler.tls_control_required = True
    Handler.tls_data_required = True
    from pyftpdlib.handlers import TLS_DTPHandler

    class DataHandler(TLS_DTPHandler):
        # pyftpdlib treats a data connection that becomes readable before the transfer command
        # as closed; clients that start the TLS handshake right after connecting (libcurl) would
        # be reset. Stay readable while the handshake is pending.
        def readable(self):
            if self._ssl_accepting:
                return True
            return super().readable()

    Handler.dtp_handler = DataHandler
    # pyftpdlib ends TLS 1.3 data connections with a reset; it serves TLS 1.2 cleanly.
    from OpenSSL import SSL

    Handler.ssl_protocol = SSL.TLSv1_2_METHOD
if args.rate:
    ThrottledDTPHandler.read_limit = args.rate
    ThrottledDTPHandler.write_limit = args.rate
    Handler.dtp_handler = ThrottledDTPHandler

server = FTPServer(("127.0.0.1", 0), Handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
