"""What the court board's integration tests share: the end of a `tressil-cli board --serve`."""
import subprocess


def stop(server):
    """Ends the server as Ctrl+C would, killing it only if it does not go."""
    server.terminate()
    try:
        server.wait(timeout=10)
    except subprocess.TimeoutExpired:
        server.kill()
