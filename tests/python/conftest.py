"""The tools the Python module is compared with, from the build folder."""
import os

import pytest


def pytest_addoption(parser):
    parser.addoption("--build", required=True, help="the build folder with nblsweep and nblzone")
    parser.addoption("--source", required=True, help="the project's folder")


@pytest.fixture(scope="session")
def build(request):
    return request.config.getoption("--build")


@pytest.fixture(scope="session")
def source(request):
    return request.config.getoption("--source")


@pytest.fixture(scope="session")
def nblsweep(build):
    return os.path.join(build, "nblsweep")


@pytest.fixture(scope="session")
def nblzone(build):
    return os.path.join(build, "nblzone")
